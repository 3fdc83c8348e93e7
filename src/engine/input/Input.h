#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Store.h"
#include "engine/input/InputEvent.h"

#include <array>
#include <span>
#include <vector>

namespace ringpath::engine {

/// A key or a button in one frame.
struct PressState {
    bool wentDown = false;
    bool isHeld = false;
    bool wentUp = false;
};

/// The mouse, or the first finger, in one frame.
struct PointerState {
    Vector2 position;
    /// False while the mouse is outside the window, and after a finger has lifted.
    bool isPresent = false;
    Vector2 wheel;
    std::array<PressState, pointerButtonCount> buttons{};

    const PressState& operator[](PointerButton button) const { return buttons[static_cast<int>(button)]; }
};

struct Touch {
    int fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

/// The player's keys, pointer and fingers, which stand still within a frame. Positions are in screen pixels, y up.
///
/// A frame takes posted events up to the first press or release of a button or finger, or up to the second press of
/// one key, and leaves the rest to the next. So however slow the frames are, each click and key press is seen.
class Input final : public Object {
public:
    Input();

    // While text is being typed, these see no key but Escape. A repeat is never a press.
    static bool IsKeyDown(Key key) { return Get().Visible(key).wentDown; }
    static bool IsKeyHeld(Key key) { return Get().Visible(key).isHeld; }
    static bool IsKeyUp(Key key) { return Get().Visible(key).wentUp; }

    static Vector2 PointerPosition() { return GamePointer().position; }
    static Vector2 Wheel() { return GamePointer().wheel; }
    static bool IsPointerDown(PointerButton button = PointerButton::Primary) { return GamePointer()[button].wentDown; }
    static bool IsPointerHeld(PointerButton button = PointerButton::Primary) { return GamePointer()[button].isHeld; }
    /// A press that ends because the window lost the focus just stops being held, and is never up.
    static bool IsPointerUp(PointerButton button = PointerButton::Primary) { return GamePointer()[button].wentUp; }

    /// In the order in which they began. One that has ended is listed for that frame.
    static std::span<const Touch> Touches() { return Get().touches; }
    /// The finger that moves the pointer, if one does.
    static std::optional<int> PointerFinger() { return Get().pointerFinger; }

    /// For the window and the driver.
    static void Post(InputEvent event) { Get().queue.push_back(std::move(event)); }

    /// For a layer above the game: wherever `covers` is true the game has no pointer, and a press that begins there is
    /// not the game's. A press that began elsewhere stays the game's until it ends.
    static void SetPointerCover(Callback<bool(Vector2)> covers) { Get().covers = std::move(covers); }
    /// The pointer whether it is covered or not.
    static const PointerState& DevicePointer() { return Get().device; }
    static const PointerState& GamePointer() { return Get().game; }

private:
    static Input& Get() { return Store::Get<Input>(); }

    PressState Visible(Key key) const;
    void Settle();
    void ForgetLastFrame();
    bool MustWait(const InputEvent& event) const;
    void ShowPointerToGame();

    void Take(const raw::KeyChange& change);
    void Take(const raw::PointerMove& move);
    void Take(const raw::PointerLeave&);
    void Take(const raw::ButtonChange& change);
    void Take(const raw::Wheel& wheel);
    void Take(const raw::TouchChange& change);
    void Take(const raw::TypedText& typed);
    void Take(const raw::Composition& composition);
    void Take(const raw::FocusLoss&);

    std::vector<InputEvent> queue;
    bool isFrameFull = false;

    /// As the game may see them: a press that went to a text field is not among them.
    std::array<PressState, keyCount> keys{};
    std::array<bool, keyCount> isPhysicallyDown{};

    PointerState device;
    PointerState game;
    Callback<bool(Vector2)> covers;
    bool isCovered = false;

    std::vector<Touch> touches;
    std::optional<int> pointerFinger;
};

} // namespace ringpath::engine
