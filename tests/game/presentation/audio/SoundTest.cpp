/*
 * Tests sound from the choice of a clip up to the mixed output. Some tests look at the clips,
 * sources and cool-downs that SoundManager keeps; others capture what the mixers put out, take a
 * stretch of it with Listen, and measure it with Peak and LoudnessDb. Capturing has to be started
 * before Listen is used.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "game/presentation/audio/AudioMixerManager.h"
#include "game/presentation/audio/BGMManager.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/presentation/audio/TypewriterSFX.h"
#include "game/startup/Loading.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

using game::AudioMixerManager;
using game::BGMManager;
using game::SoundManager;
using game::SoundName;
using game::TypewriterSFX;
using Samples = std::vector<StereoSample>;

// Takes the largest absolute value of either channel; an empty list gives 0, as silence does.
float Peak(const Samples& samples)
{
    float peak = 0;
    for (const StereoSample& sample : samples)
        peak = std::max({peak, std::abs(sample.left), std::abs(sample.right)});
    return peak;
}

/// The loudness in decibels of full scale, over the stretch from the first to the last sample that is heard.
float LoudnessDb(const Samples& samples)
{
    // Only the left channel counts, and 1e-3 of full scale is -60 dB. Cutting the quiet ends keeps
    // the length of the listening from lowering the mean.
    const auto heard = [](const StereoSample& sample) { return std::abs(sample.left) > 1e-3f; };
    const auto first = std::ranges::find_if(samples, heard);
    // The search runs from the back, and base() turns its result into the position just after the
    // last heard sample, so that sample is part of the sum. If nothing is heard, first is the end
    // and last the beginning, and the loop below does not run.
    const auto last = std::ranges::find_if(samples.rbegin(), samples.rend(), heard).base();
    double sum = 0;
    for (auto each = first; each < last; ++each)
        sum += static_cast<double>(each->left) * static_cast<double>(each->left);
    // At least 1, so that a silent stretch does not divide by zero or by a negative count.
    const double count = static_cast<double>(std::max<std::ptrdiff_t>(last - first, 1));
    // Ten times the logarithm of the mean square: a steady 0.5 gives 0.25, about -6 dB. The floor
    // of 1e-12 keeps the logarithm away from 0 and makes silence -120 dB.
    return static_cast<float>(10 * std::log10(std::max(sum / count, 1e-12)));
}

class SoundTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        AudioMixerManager::Init();
    }

    /// What is heard for that long, once the latest change has settled.
    Samples Listen(float seconds)
    {
        Step(2);
        // Throws away what was captured before and during the two settling frames, so the result
        // holds only the time asked for.
        Audio::TakeCaptured();
        StepSeconds(seconds);
        return Audio::TakeCaptured();
    }

    static std::string ClipOf(const Ref<AudioSource>& source) { return source ? source->Clip()->Name() : ""; }
};

TEST_F(SoundTest, ASeriesLoadsWholeOnItsFirstPlayWithThreeSourcesForEachClipNumberedWithoutGaps)
{
    // A clip after a gap in the numbers is never loaded.
    AddContent("SFX/fbx_jump_3.ogg", Files::Read(RINGPATH_SOURCE_DIR "/content/SFX/fbx_jump_0.ogg"));
    EXPECT_FALSE(SoundManager::hasLoadSFX());
    SoundManager::LoadSFX();
    EXPECT_TRUE(SoundManager::hasLoadSFX());
    EXPECT_EQ(SoundManager::sfxDic().size(), 9u) << "the default series alone is preloaded";
    EXPECT_FALSE(SoundManager::sfxDic().contains(SoundName::fbx_click));

    const Ref<AudioSource> hurt = SoundManager::PlayUISound(SoundName::fbx_hurt);
    ASSERT_TRUE(hurt);
    EXPECT_TRUE(hurt->IsPlaying());
    EXPECT_THAT(ClipOf(hurt), testing::StartsWith("fbx_hurt_"));
    // One play of fbx_hurt has loaded its whole series, including fbx_click, which was absent
    // above. Each has two clips, and three sources for each make 6; fbx_jump would have three
    // clips if the one after the gap were loaded.
    for (const SoundName sound : {SoundName::fbx_click, SoundName::fbx_jump, SoundName::fbx_hurt}) {
        EXPECT_EQ(SoundManager::sfxDic()[sound].size(), 2u) << EnumName(sound);
        EXPECT_EQ(SoundManager::sourceDic()[sound].size(), 6u) << EnumName(sound);
    }
    EXPECT_EQ(hurt->GetNode()->Parent()->Name(), "SFX Manager");
    EXPECT_EQ(hurt->Group(), AudioMixerManager::UISFXGroup());

    // A pooled source is switched on only while it sounds.
    StepSeconds(0.5f);
    // Half a second is longer than the clip, so the source has gone back to rest.
    EXPECT_FALSE(hurt->GetNode()->IsActiveSelf());

    // A loop gets a node of its own, which the caller ends.
    const Ref<AudioSource> loop = SoundManager::PlayUILoopSound(SoundName::fbx_jump, 0.5f, 1);
    ASSERT_TRUE(loop);
    EXPECT_EQ(loop->GetNode()->Name(), "Audio Source Loop : fbx_jump");
    EXPECT_TRUE(loop->loop);
    EXPECT_EQ(loop->volume, 0.5f);
    EXPECT_EQ(loop->Group(), AudioMixerManager::UISFXGroup());
    StepSeconds(1);
    EXPECT_TRUE(loop->IsPlaying());

    EXPECT_FALSE(SoundManager::PlayUISound(SoundName::Null));
    ExpectError("Null");
    // A proper name can yield no source as well, so callers must test the result before using it.
    EXPECT_FALSE(SoundManager::PlaySound(SoundName::default_ui_小屏打开, nullptr, 1, 1));
}

TEST_F(SoundTest, VolumesComeFromThePreferencesAndAtZeroSoundsStillPlaySilently)
{
    EXPECT_EQ(SoundManager::singleton()->soundVolume.value, 1);
    EXPECT_EQ(SoundManager::singleton()->musicVolume.value, 1);

    Quit();
    Launch();
    // The values must be stored before the sound manager is first used in this new run, since it
    // takes its starting volumes from them.
    Preferences::SetFloat(SoundManager::SoundVolumeKey, 0);
    Preferences::SetFloat(SoundManager::MusicVolumeKey, 0.5f);
    AudioMixerManager::Init();
    EXPECT_EQ(SoundManager::singleton()->musicVolume.value, 0.5f);
    const Ref<AudioSource> click = SoundManager::PlayUISound(SoundName::fbx_click, 0.6f, 1);
    ASSERT_TRUE(click);
    EXPECT_TRUE(click->IsPlaying());
    // The volume asked for is multiplied by the setting, 0.6 * 0 = 0, but the caller still gets a
    // playing source.
    EXPECT_EQ(click->volume, 0);
}

TEST_F(SoundTest, NoRepeatAlternatesTwoClipsAndACoolDownCountsPlaysInItsWindow)
{
    std::vector<std::string> clips;
    for (int play = 0; play < 6; ++play)
        clips.push_back(ClipOf(SoundManager::PlaySoundNoRepeat(SoundName::fbx_click, nullptr, 1, 1)));
    // With only two clips, neighbours that differ mean strict alternation.
    for (std::size_t i = 1; i < clips.size(); ++i)
        EXPECT_NE(clips[i], clips[i - 1]) << i;

    // At most two plays within a window of one second.
    SoundManager::coldDownDic()[SoundName::fbx_jump] = {.coldDownTime = 1, .maxVoices = 2};
    std::vector<bool> played;
    const float start = Time::Now();
    // The plays at 0 and 0.2 fill the window, 0.4 is refused, and 1.1 lies past it and opens a new
    // one.
    for (const float at : {0.0f, 0.2f, 0.4f, 1.1f}) {
        // The small tolerance keeps rounding in the summed frame times from costing an extra
        // frame.
        while (Time::Now() - start < at - 1e-4f)
            Step();
        played.push_back(static_cast<bool>(SoundManager::PlayUISoundColdDown(SoundName::fbx_jump, 1, 1)));
    }
    EXPECT_THAT(played, testing::ElementsAre(true, true, false, true));
    // The count starts afresh with the new window. A sliding window would still hold the play at
    // 0.2, only 0.9 s old, and give 2.
    EXPECT_EQ(SoundManager::coldDownDic()[SoundName::fbx_jump].voices, 1);
    EXPECT_TRUE(SoundManager::PlayUISoundColdDown(SoundName::fbx_hurt, 1, 1)) << "a sound without an entry";
}

TEST_F(SoundTest, ThroughTheMixersEverySoundIsUnclippedAsLoudAsItsKindAndSilentWhenMuted)
{
    // Decibels by which two sounds of one kind may differ.
    constexpr float evenness = 1.5f;
    Audio::StartCapture();
    std::vector<float> effects;
    for (const SoundName sound : {SoundName::fbx_click, SoundName::fbx_jump, SoundName::fbx_hurt})
        for (int play = 0; play < 2; ++play) {
            SoundManager::PlayUISound(sound);
            const Samples heard = Listen(0.4f);
            // Full scale is 1, so this leaves some room below clipping.
            EXPECT_LT(Peak(heard), 0.9f) << EnumName(sound);
            effects.push_back(LoudnessDb(heard));
        }
    TypewriterSFX::singleton()->PlayRandom();
    const Samples key = Listen(0.2f);
    EXPECT_LT(Peak(key), 0.9f);
    // Half the amplitude is 20 * log10(0.5), about -6 dB.
    EXPECT_NEAR(LoudnessDb(key), effects.front() - 6, evenness) << "key presses play at half the volume";
    for (const float each : effects)
        EXPECT_NEAR(each, effects.front(), evenness);

    std::vector<float> music;
    for (const std::string piece : {"Default", "Building", "云杉原野"}) {
        BGMManager::singleton()->PlayBGM(piece);
        // Lets the fade from the piece before end, so that the loudness is measured at a steady
        // volume.
        StepSeconds(2);
        EXPECT_EQ(BGMManager::singleton()->currentBGM(), piece);
        const Samples heard = Listen(6);
        EXPECT_LT(Peak(heard), 0.9f) << piece;
        music.push_back(LoudnessDb(heard));
        EXPECT_GE(BGMManager::singleton()->audioSource->Clip()->Length(), 60) << piece;
    }
    for (const float each : music)
        EXPECT_NEAR(each, music.front(), evenness);
    EXPECT_LT(music.front(), effects.front()) << "music lies under the effects";

    // The sounds are still started below, so the silence must come from the muted mixer groups.
    AudioMixerManager::SFXEnable(false);
    AudioMixerManager::BGMEnable(false);
    SoundManager::PlayUISound(SoundName::fbx_hurt);
    TypewriterSFX::singleton()->PlayRandom();
    EXPECT_EQ(Peak(Listen(0.5f)), 0);
    // The last piece from the loop above has been playing on unheard, so it comes back without a
    // new request.
    AudioMixerManager::BGMEnable(true);
    EXPECT_GT(Peak(Listen(0.5f)), 0.01f);
}

// Thirty-two key presses read in the frame of a talk's first letter cost it 14 ms; the loading screen reads them.
TEST_F(SoundTest, KeyPressesAreReadAndDecodedWhileTheLoadingScreenShows)
{
    Audio::StartCapture();
    AddContent("Scenes/Base.yaml", "children: [{name: base}]");
    game::Loading::LoadScene("Base");
    // Steps only until the scene is active, with a limit of 10 frames so that a failed load ends
    // the test instead of hanging it.
    for (int frame = 0; frame < 10 && Scenes::ActiveName() != "Base"; ++frame)
        Step();
    ASSERT_EQ(Scenes::ActiveName(), "Base");

    // Were any of them read now, it would be an empty file.
    for (int k = 1; k <= TypewriterSFX::CLIP_COUNT; ++k)
        AddContent(fmt::format("{}{:03}.ogg", TypewriterSFX::CLIP_PATH, k), "");
    const Ref<TypewriterSFX> keys = TypewriterSFX::singleton();
    for (const Ref<AudioClip>& clip : keys->clips) {
        ASSERT_TRUE(clip);
        // A clip read only now would come from an empty file and could not be heard, so each one
        // must already hold its samples.
        keys->audioSource->PlayOneShot(clip);
        EXPECT_GT(Peak(Listen(0.1f)), 0) << clip->Name();
    }
}

TEST_F(SoundTest, TheSnapshotsColourMusicAndEffectsAndDefaultTakesItBack)
{
    // The first of the pair is music, the second effects.
    const auto levels = [] {
        return std::pair(AudioMixerManager::BGMGroup()->TotalLevels(), AudioMixerManager::SFXGroup()->TotalLevels());
    };
    // With a time of 0 the change needs just one step to show.
    AudioMixerManager::ChangeSnapshotToPause(false, 0);
    Step();
    EXPECT_LT(levels().first.treble, -10);
    EXPECT_LT(levels().second.treble, -10);
    AudioMixerManager::ChangeSnapshotToBill(true, 0);
    Step();
    EXPECT_LT(levels().first.volume, -3);
    // Treble is back at 0, so a snapshot replaces the one before it and does not add to it.
    EXPECT_EQ(levels().first.treble, 0);
    AudioMixerManager::ChangeSnapshotToDefault(false, 0.5f);
    // Slightly longer than the 0.5 s transition, so the levels are read at its end.
    StepSeconds(0.6f);
    EXPECT_EQ(levels().first.volume, 0);
    EXPECT_EQ(levels().second.volume, 0);
    EXPECT_EQ(AudioMixerManager::UISFXGroup()->TotalLevels().treble, 0);
}

} // namespace
} // namespace ringpath
