/*
 * Plays generated sine tones and measures what comes out. Tone writes a sound file, adds it to the
 * content and loads it as a clip; Playing gives it a source; Listen steps the engine and returns
 * the captured samples, which the free functions reduce to a level, a jump or a number of cycles.
 * Capture has to be started before Listen is used. As the tone's level and pitch are known, each
 * setting turns into a number, such as 600 cycles a second for 400 hertz at a pitch of 1.5.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/scene/Time.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

#include <sndfile.h>

namespace ringpath {
namespace {

using Samples = std::vector<StereoSample>;

// A quarter of full scale leaves room to double the level without reaching the ceiling at 1.
constexpr float toneLevel = 0.25f;

// Looks at one side only, chosen by a pointer to member. An empty list gives 0, just as silence
// does.
float Peak(const Samples& samples, float StereoSample::* side = &StereoSample::left)
{
    float peak = 0;
    for (const StereoSample& sample : samples)
        peak = std::max(peak, std::abs(sample.*side));
    return peak;
}

/// The greatest change from one sample to the next, which shows a click.
float GreatestJump(const Samples& samples)
{
    float jump = 0;
    // Starts at the second sample, so that each has one before it; fewer than two give 0.
    for (std::size_t i = 1; i < samples.size(); ++i)
        jump = std::max(jump, std::abs(samples[i].left - samples[i - 1].left));
    return jump;
}

// Counts the rises from below zero, one to a cycle. Where the recording begins or ends within a
// cycle the count can be one off, hence the tolerance in the tests.
int Cycles(const Samples& samples)
{
    int cycles = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        cycles += samples[i - 1].left < 0 && samples[i].left >= 0;
    return cycles;
}

class AudioTest : public EngineTest {
protected:
    /// A sine wave in the content folder; in stereo, only on the left.
    Ref<AudioClip> Tone(const std::string& file, float seconds, int hertz = 400, int channels = 1)
    {
        const ScratchFolder folder;
        SF_INFO info{.samplerate = 44100, .channels = channels};
        info.format = file.ends_with(".ogg") ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE* sound = sf_open((folder.Path() / file).c_str(), SFM_WRITE, &info);
        // Samples of all channels lie interleaved and start at 0, so the channels that the loop
        // does not fill stay silent.
        std::vector<float> values(RoundToInt(seconds * 44100) * channels);
        // The remainder keeps the phase within one turn. At 100 hertz, i * hertz passes 44 million
        // in ten seconds, more than a float counts exactly, and the tone would grow rough.
        for (std::size_t i = 0; i * channels < values.size(); ++i)
            values[i * channels] = toneLevel * std::sin(2 * pi * static_cast<float>(i * hertz % 44100) / 44100);
        sf_write_float(sound, values.data(), std::ssize(values));
        // Closing completes the file, so it has to come before the file is read back.
        sf_close(sound);
        AddContent(file, Files::Read(folder.Path() / file));
        // A clip goes by its file's name without the ending, so two files in one test must differ
        // in more than that.
        return Resources::Load<AudioClip>(std::filesystem::path(file).stem().string());
    }

    Ref<AudioSource> Playing(Ref<AudioClip> clip, bool loop = false)
    {
        const auto source = Node::Create("Speaker")->Add<AudioSource>();
        source->SetClip(clip);
        source->Play();
        // Set after Play, so it has to act on a sound that is already playing.
        source->loop = loop;
        return source;
    }

    /// What is heard for that long, once the latest change has settled.
    Samples Listen(float seconds = 0.1f)
    {
        // Two frames let a change take effect, and what was captured up to then is thrown away.
        Step(2);
        Audio::TakeCaptured();
        StepSeconds(seconds);
        return Audio::TakeCaptured();
    }

    Ref<AudioMixer> Mixers()
    {
        AddContent("Mute.yaml", "{asset: AudioMixer, parameters: {volume: Master}}");
        // The mixer plays into Mute, so a level set there reaches its groups as well. SFX is
        // listed before Steps because a parent has to be known before its child.
        AddContent("Effects.yaml", R"(
asset: AudioMixer
output: {mixer: Mute}
groups: {SFX: ~, Steps: {parent: SFX}}
snapshots:
  Default: {Steps: {volume: 6}}
  Quiet: {SFX: {volume: -20}}
  Lowpass: {Master: {treble: -40}}
)");
        return Resources::Load<AudioMixer>("Effects");
    }
};

TEST_F(AudioTest, WithoutAnOutputSourcesKeepRealTime)
{
    const auto source = Playing(Tone("beep.wav", 1));
    EXPECT_FLOAT_EQ(source->Clip()->Length(), 1);
    Time::SetScale(0);
    StepSeconds(0.25f);
    source->Pause();
    StepSeconds(5);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    source->pitch = 2;
    StepSeconds(0.25f);
    // The first quarter second counts once and the last one twice, at a pitch of 2; the five
    // seconds of pause count nothing: 0.25 + 0.5.
    EXPECT_NEAR(source->PlaybackTime(), 0.75f, 1e-4f);

    source->loop = true;
    StepSeconds(0.25f);
    // Another half second of the clip leads to 1.25, which wraps to 0.25 in a clip of one second.
    EXPECT_NEAR(source->PlaybackTime(), 0.25f, 1e-4f);
    source->loop = false;
    // At double speed this leads to 0.95, just short of the end; the next 0.05 seconds go past it.
    StepSeconds(0.35f);
    EXPECT_TRUE(source->IsPlaying());
    StepSeconds(0.05f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, VolumePitchAndDistanceAreHeard)
{
    Audio::StartCapture();
    const auto source = Playing(Tone("beep.wav", 0.1f), true);
    // A clip with one channel is heard on both sides.
    EXPECT_NEAR(Peak(Listen(), &StereoSample::right), toneLevel, 0.005f);
    EXPECT_NEAR(Cycles(Listen(1)), 400, 1);
    source->volume = 0.5f;
    source->pitch = 1.5f;
    EXPECT_NEAR(Peak(Listen()), toneLevel / 2, 0.005f);
    EXPECT_NEAR(Cycles(Listen(1)), 600, 1);

    source->spatialBlend = 0.5f;
    Audio::SetListener(Spawn("position: [5, 0]"));
    // The source is 5 away from the listener. Half the sound unchanged and half at a fifth of its
    // level fit the factor: 0.5 + 0.5 / 5 = 0.6.
    EXPECT_NEAR(Peak(Listen()), toneLevel / 2 * 0.6f, 0.005f);
}

TEST_F(AudioTest, EachWayOfEndingFallsSilent)
{
    Audio::StartCapture();
    const auto clip = Tone("beep.wav", 0.1f);
    using End = void (*)(AudioSource&);
    for (int way = 0; const End end : std::initializer_list<End>{
                          [](AudioSource& source) { source.Stop(); },
                          [](AudioSource& source) { source.Pause(); },
                          [](AudioSource& source) { source.volume = 0; },
                          [](AudioSource& source) { source.loop = false; },
                          [](AudioSource& source) { source.SetClip(nullptr); },
                          [](AudioSource& source) { source.GetNode()->SetActive(false); },
                          [](AudioSource& source) { source.GetNode()->Destroy(); },
                      }) {
        // A failure then shows the number of the ending, from 0 for Stop to 6 for Destroy.
        SCOPED_TRACE(way++);
        const auto source = Playing(clip, true);
        // The sound must be heard first, or the silence below would prove nothing.
        EXPECT_GT(Peak(Listen()), 0.2f);
        end(*source);
        // Long enough for a source that merely stops looping to finish its round of 0.1 seconds.
        StepSeconds(0.1f);
        EXPECT_EQ(Peak(Listen()), 0);
    }
}

TEST_F(AudioTest, MusicStreamsThroughLongFramesPausesAndItsLoopWithoutAGap)
{
    Audio::StartCapture();
    const auto source = Playing(Tone("music.wav", 4, 100, 2), true);
    ASSERT_TRUE(source->Clip()->IsStreamed());
    source->Pause();
    EXPECT_EQ(Peak(Listen()), 0);
    source->Play();
    Step(27, Time::longestStep);
    const Samples heard = Audio::TakeCaptured();
    // At 100 hertz, 900 cycles are nine seconds, so the clip of four seconds passes its loop point
    // twice.
    EXPECT_NEAR(Cycles(heard), 900, 2);
    // The tone's own steepest step is 0.25 * 2 * pi * 100 / 44100, about 0.0036, so a larger jump
    // than this limit is a gap or a click.
    EXPECT_LT(GreatestJump(heard), 0.005f);
    EXPECT_EQ(Peak(heard, &StereoSample::right), 0);
}

TEST_F(AudioTest, AnOggIsHeardToItsEnd)
{
    Audio::StartCapture();
    const auto source = Playing(Tone("music.ogg", 3.5f));
    EXPECT_FLOAT_EQ(source->Clip()->Length(), 3.5f);
    StepSeconds(3.3f);
    // The tolerance is wider than for a WAV because Vorbis does not keep the samples exactly.
    EXPECT_NEAR(Peak(Listen()), toneLevel, 0.02f);
    StepSeconds(0.1f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Peak(Listen()), 0);
}

TEST_F(AudioTest, OneShotsOverlapAndAFloodNeitherClipsNorCostsTheMusic)
{
    Audio::StartCapture();
    const auto shot = Tone("key.wav", 0.5f);
    const auto keys = Playing(nullptr);
    keys->PlayOneShot(shot);
    keys->PlayOneShot(shot, 0.5f);
    // Both shots start in the same frame and run in step, so their peaks add up: 0.25 + 0.125.
    EXPECT_NEAR(Peak(Listen()), toneLevel * 1.5f, 0.01f);

    Playing(Tone("music.wav", 10, 100));
    Step();
    // Unchecked, these would add up to a peak of about 125.
    for (int i = 0; i < 500; ++i)
        keys->PlayOneShot(shot);
    // Shorter than the shots' half second, so they all still sound at the end of the recording.
    StepSeconds(0.4f);
    const Samples flood = Audio::TakeCaptured();
    EXPECT_LE(Peak(flood), 1.001f);
    // Cutting off the tops would leave a large share of the samples at the ceiling; a mix that is
    // turned down as a whole touches it only briefly.
    const auto atCeiling = std::ranges::count_if(flood, [](StereoSample each) { return std::abs(each.left) > 0.99f; });
    EXPECT_LT(atCeiling, std::ssize(flood) / 10) << "the wave's tops are cut off";

    StepSeconds(6);
    EXPECT_FALSE(keys->IsPlaying());
    // The music began before the flood and must still run at its own pitch and full level.
    const Samples after = Listen(1);
    EXPECT_NEAR(Cycles(after), 100, 1);
    EXPECT_NEAR(Peak(after), toneLevel, 0.02f);
}

TEST_F(AudioTest, LevelsAddUpThroughMixersAndMuteIsComplete)
{
    Audio::StartCapture();
    Tone("beep.wav", 0.1f);
    Mixers();
    Spawn("AudioSource: {clip: beep, loop: true, playOnEnable: true, output: {mixer: Effects, group: Steps}}");
    // The group's 6 decibels are a factor of 10^(6 / 20), very nearly 2.
    EXPECT_NEAR(Peak(Listen()), toneLevel * 2, 0.01f);
    const auto mute = Resources::Load<AudioMixer>("Mute");
    mute->SetParameter("volume", -80);
    // Taken literally, -80 decibels would leave a ten-thousandth of the level; the test asks for
    // exact silence.
    EXPECT_EQ(Peak(Listen()), 0);
    mute->SetParameter("volume", -6);
    // The -6 here and the 6 of the group cancel out.
    EXPECT_NEAR(Peak(Listen()), toneLevel, 0.01f);
    EXPECT_THROW(mute->SetParameter("loudness", 0), Error);
}

TEST_F(AudioTest, SnapshotsGlideOnTheChosenClock)
{
    const auto mixer = Mixers();
    const auto volume = [&] { return mixer->FindGroup("SFX")->TotalLevels().volume; };
    Time::SetScale(0.5f);
    mixer->TransitionTo("Quiet", 1);
    StepSeconds(0.5f);
    // Without a clock named, the glide ignores the halved game speed: half of its second has
    // passed, and half of the -20 is reached.
    EXPECT_NEAR(volume(), -10, 0.01f);
    mixer->TransitionTo("Default", 1, AudioMixer::Clock::Game);
    StepSeconds(1);
    // The new glide starts from the -10 reached so far. One real second is half a game second, so
    // half of the way back is done.
    EXPECT_NEAR(volume(), -5, 0.01f);
    StepSeconds(2);
    EXPECT_EQ(volume(), 0);
}

TEST_F(AudioTest, ALowPassTakesTheTrebleAndLeavesTheBass)
{
    Audio::StartCapture();
    const auto mixer = Mixers();
    mixer->TransitionTo("Lowpass", 0);
    const auto source = Playing(Tone("bass.wav", 1, 100));
    source->SetGroup(mixer->FindGroup("SFX"));
    EXPECT_NEAR(Peak(Listen()), toneLevel, 0.01f);
    source->SetClip(Tone("treble.wav", 1, 9000));
    source->Play();
    EXPECT_LT(Peak(Listen()), toneLevel / 10);
}

TEST_F(AudioTest, FaultyMixersAreReported)
{
    struct Case {
        const char* fields;
        const char* complaint;
    };
    // In the second case A asks for B before B has been read, so parents in a circle show up as an
    // unknown group.
    for (int i = 0; const auto& [fields, complaint] : {Case{"output: {mixer: Mixer0}", "plays into itself"},
                                                       {"groups: {A: {parent: B}, B: {parent: A}}", "no group \"B\""},
                                                       {"parameters: {volume: C}", "no group \"C\""},
                                                       {"snapshots: {Default: {D: {volume: 1}}}", "no group \"D\""}}) {
        // The first case names Mixer0 as its own output, so it has to stay first in the list.
        const std::string name = fmt::format("Mixer{}", i++);
        AddContent(name + ".yaml", fmt::format("{{asset: AudioMixer, {}}}", fields));
        EXPECT_FALSE(Resources::Load<AudioMixer>(name));
        ExpectError(complaint);
    }
}

TEST_F(AudioTest, MissingBrokenAndVanishedSoundsAreLoggedOnceAndSilent)
{
    Audio::StartCapture();
    AddContent("broken.ogg", "OggS, and no more");
    Tone("vanished.wav", 1);
    // Emptied only after Tone has loaded the clip, so it is the later reading of the sound that
    // finds nothing.
    AddContent("vanished.wav", "");
    for (const char* clip : {"missing", "broken", "vanished"}) {
        const auto node = Spawn(fmt::format("AudioSource: {{clip: {}, loop: true, playOnEnable: true}}", clip));
        ASSERT_TRUE(node);
        // The copy plays the same clip, yet a single error is expected for the two.
        Instantiate(node);
        EXPECT_EQ(Peak(Listen()), 0);
        ExpectError(clip);
    }
}

// Decoding an Ogg cost the frame of its first hearing milliseconds; decoded ahead, it no longer needs its file then.
TEST_F(AudioTest, AClipDecodedAheadIsHeardWithoutItsFile)
{
    Audio::StartCapture();
    const auto clip = Tone("early.ogg", 1);
    // Has to come before the file is emptied, while there is still something to decode.
    clip->Decode();
    AddContent("early.ogg", "");
    Playing(clip);
    EXPECT_GT(Peak(Listen()), 0);
}

TEST_F(AudioTest, LookingForADeviceIsQuietAndPlayGoesOnEitherWay)
{
    testing::internal::CaptureStderr();
    const bool isOpen = Audio::OpenDevice();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // Exactly one of the two must hold: a device was opened, or its absence was logged.
    EXPECT_NE(WasLogged("no sound device"), isOpen);

    const auto source = Playing(Tone("beep.wav", 1));
    // Keeps a real device silent, while the playback time must go on all the same.
    source->volume = 0;
    StepSeconds(0.5f);
    EXPECT_NEAR(source->PlaybackTime(), 0.5f, 1e-4f);
}

} // namespace
} // namespace ringpath
