#include "game/startup/Loading.h"

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/presentation/audio/TypewriterSFX.h"
#include "game/startup/FailureNotice.h"

#include <cmath>

namespace ringpath::game {
namespace {

// What survives the "Loading" scene: the change asked for, and what to run when it is done.
struct Pending {
    bool isLoading = false;
    std::string nextSceneName = "Main";
    Action onLoadEnd;
};

Pending& State()
{
    return Store::Get<Pending>();
}

} // namespace

RINGPATH_REGISTER(Loading)

bool Loading::isLoading()
{
    return State().isLoading;
}

const std::string& Loading::nextSceneName()
{
    return State().nextSceneName;
}

void Loading::LoadScene(std::string nextSceneName, Action action)
{
    Pending& state = State();
    state.isLoading = true;
    // The caller's action runs first, so that it still sees the change as under way.
    state.onLoadEnd = Action::Unowned([action = std::move(action)] {
        action();
        State().isLoading = false;
    });
    Log::Info("场景加载：{}", nextSceneName);
    state.nextSceneName = std::move(nextSceneName);
    Scenes::Load(sceneName);
}

void Loading::TryLoadScene(std::string nextSceneName, Action action)
{
    if (Scenes::ActiveName() == nextSceneName) {
        action();
        return;
    }
    LoadScene(std::move(nextSceneName), std::move(action));
}

void Loading::OnStart()
{
    // Thirty-two files, read while the bar fills rather than in the frame that types a talk's first letter.
    TypewriterSFX::singleton();
    StartRoutine(LoadingScene(State().nextSceneName));
}

Routine Loading::LoadingScene(std::string sceneName)
{
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(sceneName);
    // This component ends with the "Loading" scene, before the handler runs.
    load->onComplete.Add(Action::Unowned([sceneName] {
        Log::Info("场景 {} 加载完成", sceneName);
        Pending& state = State();
        const Action onLoadEnd = std::exchange(state.onLoadEnd, Action());
        onLoadEnd();
    }));
    while (load->progress < SceneLoad::ready) {
        // A scene that cannot be read is logged by the engine; the bar stays where it is, and the player is told.
        if (load->isDone) {
            ShowUnreadable(sceneName);
            co_return;
        }
        targetProgress = static_cast<int>(load->progress * 100);
        co_await LoadProgress();
        co_await NextFrame();
    }
    targetProgress = 100;
    co_await LoadProgress();
}

void Loading::ShowUnreadable(const std::string& sceneName)
{
    // The change is over: the caller's action belongs to a scene that never came.
    Pending& state = State();
    state.isLoading = false;
    state.onLoadEnd = Action();
    FailureNotice::Show({.title = "场景加载失败",
                         .content = fmt::format("无法读取场景 {}", sceneName),
                         .confirmText = "返回标题",
                         .cancelText = "退出游戏",
                         .OnConfirm = Action::Unowned([] { Scenes::Load(titleScene); }),
                         .OnCancel = Action::Unowned([] { Application::Quit(); })});
}

Routine Loading::LoadProgress()
{
    while (currentProgress < targetProgress) {
        ++currentProgress;
        loadingText->SetText(std::to_string(currentProgress) + "%");
        loadingImage->SetFillAmount(static_cast<float>(currentProgress) / 100);
        co_await EndOfFrame();
    }
}

} // namespace ringpath::game
