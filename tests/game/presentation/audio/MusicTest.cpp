/*
 * Follows the music player through fades, cross-fades, stops, pauses between repeats and the
 * choice of a piece by scene or map. The tests give orders with PlayBGM and StopBGM, let time
 * pass, and read the source's volume and the current name. The figures rest on two facts: the
 * source ends at 0.6 times the music setting, and a fade takes 1.5 s unless fadeDuration is
 * changed.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/storage/Files.h"
#include "game/presentation/audio/AudioMixerManager.h"
#include "game/presentation/audio/BGMManager.h"
#include "game/presentation/audio/SoundManager.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

using game::AudioMixerManager;
using game::BGMManager;
using game::SoundManager;

class MusicTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The mixers are set up before the music manager is first fetched.
        AudioMixerManager::Init();
        music = BGMManager::singleton();
    }

    float Volume() const { return music->audioSource->volume; }
    static void SetMusicVolume(float value) { SoundManager::singleton()->musicVolume.ChangeValue(value); }

    Ref<BGMManager> music;
};

TEST_F(MusicTest, APieceFadesInOnceAndCrossFadesToAnother)
{
    music->PlayBGM("Building");
    StepSeconds(0.75f);
    // Half of the 1.5 s fade has passed, so the volume is half of 0.6.
    EXPECT_NEAR(Volume(), 0.3f, 0.02f);
    // Asking again must not restart the fade: from 0, one more second would only reach 0.4.
    music->PlayBGM("Building");
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Volume(), 0.6f);

    music->PlayBGM("Default");
    StepSeconds(0.5f);
    EXPECT_EQ(music->currentBGM(), "Building") << "the name changes at the switch";
    // The old piece is still fading out and still the current name, yet asking for it does not
    // call off the switch to the new one.
    music->PlayBGM("Building");
    StepSeconds(0.5f);
    EXPECT_EQ(music->currentBGM(), "Default");
    StepSeconds(0.8f);
    EXPECT_FLOAT_EQ(Volume(), 0.6f);
    EXPECT_EQ(music->audioSource->Clip()->Name(), "Default");

    music->PlayBGM("没有这首");
    EXPECT_TRUE(WasLogged("找不到BGM文件 Resources/SFX/BGM/没有这首"));
    EXPECT_EQ(music->currentBGM(), "Default");
}

TEST_F(MusicTest, SwitchedOffAndOnWithinTheFadeOutTheMusicComesBack)
{
    music->PlayBGM("Building");
    StepSeconds(2);
    SetMusicVolume(0);
    music->StopBGM();
    StepSeconds(0.5f);
    // Only 0.5 s of the fade-out has passed, and the name is still that of the piece asked for.
    // The request must therefore cancel the stop, or the fade would run on into silence.
    SetMusicVolume(1);
    music->PlayBGM("Building");
    StepSeconds(2);
    EXPECT_TRUE(music->audioSource->IsPlaying());
    EXPECT_EQ(music->currentBGM(), "Building");
    EXPECT_FLOAT_EQ(Volume(), 0.6f);

    music->StopBGM();
    // Just over the 1.5 s of a fade, after which the source stops and the name is cleared.
    StepSeconds(1.6f);
    EXPECT_FALSE(music->audioSource->IsPlaying());
    EXPECT_EQ(music->currentBGM(), "");
}

TEST_F(MusicTest, AVolumeRaisedDuringAFadeInIsWhereTheFadeEnds)
{
    SetMusicVolume(0);
    music->PlayBGM("Default");
    StepSeconds(0.3f);
    // The fade began with a target of 0. Had it kept the target from its start, it would end in
    // silence instead of at 0.6.
    SetMusicVolume(1);
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(Volume(), 0.6f);
    SetMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(Volume(), 0.3f) << "without a fade a change applies at once";

    // Raised in the second half of a cross-fade that switched at volume 0, it is where that fade ends too.
    SetMusicVolume(0);
    music->PlayBGM("Building");
    StepSeconds(1);
    SetMusicVolume(1);
    StepSeconds(1);
    EXPECT_EQ(music->currentBGM(), "Building");
    EXPECT_FLOAT_EQ(Volume(), 0.6f);
}

TEST_F(MusicTest, AnEndedPieceWaitsItsIntervalOfRealTimeAndPlaysAgain)
{
    AddContent("SFX/BGM/Short.ogg", Files::Read(RINGPATH_SOURCE_DIR "/content/SFX/fbx_hurt_0.ogg"));
    music->SetLoopInterval(2);
    // Game time stands still, so a pause counted in scaled time would never end.
    Time::SetScale(0);
    music->PlayBGM("Short");
    StepSeconds(0.5f);
    EXPECT_FALSE(music->audioSource->IsPlaying());
    music->PlayBGM("Short");
    EXPECT_FALSE(music->audioSource->IsPlaying()) << "asking during the pause changes nothing";
    // Now 1.9 s after the start, less than the interval alone. The repeat is due after the clip's
    // length plus 2 s, and by 2.4 s it plays.
    StepSeconds(1.4f);
    EXPECT_FALSE(music->audioSource->IsPlaying());
    StepSeconds(0.5f);
    EXPECT_TRUE(music->audioSource->IsPlaying());
}

TEST_F(MusicTest, APieceAskedForAgainDuringItsFadeOutStillPlaysAgainAfterItsInterval)
{
    AddContent("SFX/BGM/Short.ogg", Files::Read(RINGPATH_SOURCE_DIR "/content/SFX/fbx_hurt_0.ogg"));
    music->SetLoopInterval(1);
    // A short fade makes the timing below fit: the stop comes at 0.05 s and the new request 0.03 s
    // later, inside the fade-out.
    music->fadeDuration = 0.1f;
    music->PlayBGM("Short");
    StepSeconds(0.05f);
    music->StopBGM();
    StepSeconds(0.03f);
    music->PlayBGM("Short");
    StepSeconds(0.4f);
    EXPECT_FALSE(music->audioSource->IsPlaying()) << "the piece has ended";
    EXPECT_EQ(music->currentBGM(), "Short");
    // At about 1.28 s the clip's length and the 1 s interval have both passed.
    StepSeconds(0.8f);
    EXPECT_TRUE(music->audioSource->IsPlaying());
}

TEST_F(MusicTest, EachSceneChoosesItsMusic)
{
    // Empty scenes are enough, as only their names matter to the choice of music.
    AddContent("Scenes/Building.yaml", "children: []");
    AddContent("Scenes/Main.yaml", "children: []");
    AddContent("Scenes/Loading.yaml", "children: []");
    // The order matters: the loading scene has no piece of its own and keeps the one from the
    // scene before it.
    for (const auto& [scene, piece] : std::initializer_list<std::pair<std::string, std::string>>{
             {"Building", "Building"}, {"Loading", "Building"}, {"Main", "Default"}}) {
        Scenes::Load(scene);
        StepSeconds(2);
        EXPECT_EQ(music->currentBGM(), piece) << scene;
    }
    // The part of the map's name before the underscore names the piece.
    music->PlayBGMForMap("云杉原野_深处");
    StepSeconds(2);
    EXPECT_EQ(music->currentBGM(), "云杉原野");
}

} // namespace
} // namespace ringpath
