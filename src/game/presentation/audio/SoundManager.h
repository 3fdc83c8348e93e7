#pragma once

#include "engine/core/Event.h"
#include "framework/component/QorBehaviour.h"

#include <limits>
#include <map>
#include <string>
#include <vector>

namespace ringpath::engine {
class AudioClip;
class AudioSource;
} // namespace ringpath::engine

namespace ringpath::game {

/// The game's short sounds. A member's name is also the start of its clips' resource names, and the part before its
/// first "_" names the series with which it is loaded.
enum class SoundName {
    Null = 0,
    default_ui_全屏关闭 = 1,
    default_ui_全屏打开 = 2,
    default_ui_切换页面 = 3,
    default_ui_小屏关闭 = 4,
    default_ui_小屏打开 = 5,
    default_ui_翻页 = 6,
    default_ui_翻页强烈 = 7,
    default_ui_抽出 = 8,
    default_ui_数量不足 = 9,
    fbx_click = 10,
    fbx_jump = 11,
    fbx_hurt = 12,
};
RINGPATH_ENUM(SoundName, Null, default_ui_全屏关闭, default_ui_全屏打开, default_ui_切换页面, default_ui_小屏关闭,
              default_ui_小屏打开, default_ui_翻页, default_ui_翻页强烈, default_ui_抽出, default_ui_数量不足,
              fbx_click, fbx_jump, fbx_hurt)

/// Plays the short sound effects from pools of ready sources, three for each clip, and holds the player's sound and
/// music volumes. It is made on first use and lives for the whole process; its tables are shared by the process.
class SoundManager : public framework::QorBehaviour {
public:
    static constexpr std::string_view SoundVolumeKey = "SoundVolumeKey";
    static constexpr std::string_view MusicVolumeKey = "MusicVolumeKey";

    /// A volume that tells its listeners of every change. Neither writes the preference store.
    class PrefabsFloat {
    public:
        explicit PrefabsFloat(std::string key) : key(std::move(key)) {}

        /// Raises `onValueChange` even when the value stays the same.
        void ChangeValue(float newValue);

        float value = 0;
        std::string key;
        Event<float> onValueChange;
    };

    /// How often one sound may play: at most `maxVoices` plays in each window of `coldDownTime` seconds of game time.
    struct ColdDownSFXData {
        /// When the current window opened; NaN before the first play.
        float lastCalledTime = std::numeric_limits<float>::quiet_NaN();
        float coldDownTime = 0;
        int maxVoices = 0;
        int voices = 0;
    };

    using PlayWithoutPosition = Callback<Ref<AudioSource>(SoundName, float, float)>;
    using PlayWithPosition = Callback<Ref<AudioSource>(SoundName, Ref<Node>, float, float)>;

    static Ref<SoundManager> singleton();
    static bool HasInstance();

    /// Makes sure the manager exists, then loads the "default" series once.
    static void LoadSFX();
    static void LoadAudioSeries(std::string_view seriesName);
    /// The clip at a resource path, or none when there is no such file: read and decoded now, ahead of its first
    /// hearing. One that cannot be decoded is logged, and plays as silence.
    static Ref<AudioClip> LoadAhead(const std::string& path);

    // The plays give the source that they started, or none; a failure is logged.
    static Ref<AudioSource> PlayUISound(SoundName soundName, float volume = 1, float pitch = 1);
    /// Never picks the clip that its last play of this sound picked, when the sound has more than one.
    static Ref<AudioSource> PlaySoundNoRepeat(SoundName soundName, Ref<Node> parent, float volume, float pitch);
    /// On a new node, which the caller stops and destroys.
    static Ref<AudioSource> PlayLoopSound(SoundName soundName, Ref<Node> parent, float pitch);
    static Ref<AudioSource> PlayUILoopSound(SoundName soundName, float volume, float pitch);
    /// Plays nothing: the screens' page sounds stay silent.
    static Ref<AudioSource> PlaySound(SoundName soundName, Ref<Node> parent, float volume, float pitch);
    /// Plays nothing.
    static Ref<AudioSource> PlayCharacterShout(SoundName soundName, float volume, float pitch);

    /// The cool-down gate in front of a play; a sound without an entry in `coldDownDic` always plays.
    static Ref<AudioSource> PlaySoundColdDown(SoundName soundName, float volume, float pitch,
                                              const PlayWithoutPosition& playSoundCall);
    static Ref<AudioSource> PlaySoundColdDown(SoundName soundName, Ref<Node> transform, float volume, float pitch,
                                              const PlayWithPosition& playSoundCall);
    static Ref<AudioSource> PlaySoundColdDown(SoundName soundName, Ref<Node> transform, float volume, float pitch);
    static Ref<AudioSource> PlayUISoundColdDown(SoundName soundName, float volume, float pitch);
    static Ref<AudioSource> PlaySoundColdDownNoRepeat(SoundName soundName, Ref<Node> transform, float volume,
                                                      float pitch);
    static Ref<AudioSource> PlayCharacterShoutColdDown(SoundName soundName, float volume, float pitch);
    static bool UISoundPauseCheck(SoundName) { return false; }
    static bool LoopSoundPauseCheck(SoundName) { return false; }

    /// The series of a sound: its name up to the first "_".
    static std::string SeriesOf(SoundName soundName);

    // The process's tables.
    static bool hasLoadSFX();
    static std::map<SoundName, std::vector<Ref<AudioClip>>>& sfxDic();
    static std::map<SoundName, std::vector<Ref<AudioSource>>>& sourceDic();
    static std::map<SoundName, std::string>& noRepeatDic();
    static std::map<SoundName, ColdDownSFXData>& coldDownDic();

    static Event<Ref<AudioSource>>& OnPlaySound();
    static Event<Ref<AudioSource>>& OnPlayUISound();
    static Event<Ref<AudioSource>>& OnPlayLoopSound();

    PrefabsFloat soundVolume{std::string(SoundVolumeKey)};
    PrefabsFloat musicVolume{std::string(MusicVolumeKey)};

private:
    static bool CanPlayColdDownSound(ColdDownSFXData& data, float now);
    static bool CanPlayNoRepeat(const AudioSource& audioSource, SoundName soundName);
    static void LoadClips(SoundName soundName);
    static void MakeSources();
    static Ref<AudioSource> PickSource(SoundName soundName);

    RINGPATH_FIELDS(SoundManager, framework::QorBehaviour)
};

} // namespace ringpath::game
