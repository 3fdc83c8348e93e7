/*
 * Drives a player that sounds an intro clip once and then a looping clip, stepping the engine and
 * watching the audio source. The fixture spawns the player, loads both clips and sets them as its
 * current pack. Each test calls Play and then steps, because the change of clip happens during a
 * frame's update.
 */
#include "framework/audio/StartLoopAudioPlayer.h"

#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

class StartLoopAudioPlayerTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        player = Spawn("StartLoopAudioPlayer: {}")->Get<StartLoopAudioPlayer>();
        intro = Resources::Load<AudioClip>("SFX/default_ui_抽出_0");
        loop = Resources::Load<AudioClip>("SFX/fbx_hurt_0");
        ASSERT_TRUE(intro && loop);
        player->current = StartLoopAudioPlayer::StartLoopAudioPack{intro, loop};
    }

    Ref<AudioSource> Speaker() { return player->audioSource(); }

    /// Frames until the loop has taken over; the intro's last playback time heard before that.
    float PlayIntroOut()
    {
        float lastIntroTime = 0;
        // The cap of 600 frames ends the walk if the loop never takes over, so callers must check
        // the clip themselves afterwards.
        for (int frame = 0; frame < 600 && Speaker()->Clip() == intro; ++frame) {
            if (Speaker()->IsPlaying())
                lastIntroTime = Speaker()->PlaybackTime();
            Step();
        }
        return lastIntroTime;
    }

    Ref<StartLoopAudioPlayer> player;
    Ref<AudioClip> intro;
    Ref<AudioClip> loop;
};

TEST_F(StartLoopAudioPlayerTest, TheLoopFollowsTheIntroAtItsEndAndRepeats)
{
    player->Play();
    EXPECT_EQ(player->GetNode()->Get<AudioSource>(), Speaker());
    EXPECT_TRUE(player->isPlaying);
    EXPECT_FALSE(Speaker()->loop);
    Step();
    EXPECT_TRUE(Speaker()->IsPlaying());

    const float lastIntroTime = PlayIntroOut();
    ASSERT_EQ(Speaker()->Clip(), loop);
    EXPECT_TRUE(Speaker()->loop);
    // Playback is sampled once per frame, so the bound allows two frames on top of the 0.01 s
    // margin before the intro's end.
    EXPECT_GT(lastIntroTime, intro->Length() - 0.01f - 2 * frameSeconds);
    for (int frame = 0; frame < 3 * 60 * loop->Length(); ++frame) {
        Step();
        ASSERT_EQ(Speaker()->Clip(), loop);
        ASSERT_TRUE(Speaker()->IsPlaying());
    }
}

TEST_F(StartLoopAudioPlayerTest, TheLoopTakesOverInTheIntrosLastHundredthOfASecond)
{
    // A frame's update sees the playback time that the frame before it reached.
    player->Play();
    Step(1, 0.1f);
    // Counted from the intro's end, playback now stands at 0.015 s. The next update sees 0.015 and
    // the one after it 0.014, both too early. The last one sees 0.004, which is under 0.01, and
    // switches.
    Step(1, intro->Length() - 0.1f - 0.015f);
    Step(1, 0.001f);
    EXPECT_EQ(Speaker()->Clip(), intro);
    Step(1, 0.01f);
    EXPECT_EQ(Speaker()->Clip(), intro);
    EXPECT_TRUE(Speaker()->IsPlaying());
    Step(1, 0.001f);
    EXPECT_EQ(Speaker()->Clip(), loop);
}

TEST_F(StartLoopAudioPlayerTest, ALoopStoppedFromOutsideStartsAgainAndPlayStartsOver)
{
    player->Play();
    Step();
    PlayIntroOut();
    Step(5);
    Speaker()->Stop();
    EXPECT_FALSE(Speaker()->IsPlaying());
    Step();
    EXPECT_TRUE(Speaker()->IsPlaying());
    EXPECT_EQ(Speaker()->Clip(), loop);
    // The five frames stepped before Stop had taken the loop past this bound, so a smaller time
    // means that it began again from its start.
    EXPECT_LT(Speaker()->PlaybackTime(), 2 * frameSeconds);

    player->Play();
    EXPECT_EQ(Speaker()->Clip(), intro);
    EXPECT_FALSE(Speaker()->loop);
    Step();
    EXPECT_GT(PlayIntroOut(), 0);
    EXPECT_EQ(Speaker()->Clip(), loop);
}

TEST_F(StartLoopAudioPlayerTest, WithoutMusicNothingHappens)
{
    player->current.reset();
    player->Play();
    Step(3);
    EXPECT_FALSE(player->isPlaying);
    EXPECT_FALSE(Speaker()->IsPlaying());
}

} // namespace
} // namespace ringpath
