/*
 * Plays one random action for each call of Act and returns it in script words. Points are drawn
 * and handed to Hand in screen pixels, while the returned words carry layout coordinates. One
 * generator makes all the choices, so adding, dropping or reordering a draw changes everything a
 * seed plays from there on.
 */
#include "drive/Monkey.h"

#include "drive/Controls.h"
#include "drive/Targets.h"
#include "engine/core/Math.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

namespace ringpath::drive {
namespace {

// Out of 100: while a control is live, rolls of 0 to 69 tap one, and the rest are shared by six
// other actions, about 5 each. With none live, every roll goes to those six.
constexpr int liveControlShare = 70;
constexpr int longestPause = 20;
constexpr std::array keys{Key::Escape, Key::Enter, Key::Space, Key::Backspace, Key::Tab,
                          Key::Left,   Key::Right, Key::Up,    Key::Down};
constexpr std::array texts{"狼", "环途", "a", "123", "🐺", " "};

std::vector<std::pair<Ref<Node>, Vector2>> LiveControls()
{
    std::vector<std::pair<Ref<Node>, Vector2>> live;
    for (const Ref<Node>& top : World::TopNodes())
        top->VisitTree(Search::ActiveOnly, [&](Node& node) {
            // The point is the centre of the visible part, not of the node, so a half clipped
            // button is tapped where it shows.
            if (Controls::IsInteractable(node))
                if (const Rect seen = Targets::VisibleRect(node); !seen.IsEmpty())
                    live.emplace_back(&node, seen.Center());
            return true;
        });
    return live;
}

std::string Layout(Vector2 screenPoint)
{
    // An empty rect lets ToLayout flip a single point. On a 540 x 960 screen, (270, 240) gives
    // 540,1440.
    const Vector2 corner = Targets::ToLayout(Rect{screenPoint.x, screenPoint.y, 0, 0}).Min();
    return fmt::format("{},{}", RoundToInt(corner.x), RoundToInt(corner.y));
}

} // namespace

std::string Monkey::Act()
{
    std::string done;
    const std::vector<std::pair<Ref<Node>, Vector2>> live = LiveControls();
    const int roll = random.Next(100);
    if (!live.empty() && roll < liveControlShare) {
        const auto& [control, point] = live[random.Next(static_cast<int>(live.size()))];
        // Written before the tap, because Tap steps the game and the control may have moved or
        // gone by then.
        done = fmt::format("tap {}", control->Path());
        hand.Tap(point);
    } else {
        switch (random.Next(6)) {
        case 0: {
            const Vector2 point = AnyPoint();
            done = fmt::format("tap {}", Layout(point));
            hand.Tap(point);
            break;
        }
        case 1: {
            // Two statements, since the order of draws inside one call's arguments would be left
            // to the compiler.
            const Vector2 from = AnyPoint();
            const Vector2 to = AnyPoint();
            done = fmt::format("drag {} {}", Layout(from), Layout(to));
            hand.Press(from);
            hand.MoveTo(to);
            hand.Release();
            break;
        }
        case 2: {
            const Vector2 point = AnyPoint();
            const int notches = random.Next(-5, 6);
            done = fmt::format("scroll {} {}", Layout(point), notches);
            hand.Scroll(point, static_cast<float>(notches));
            break;
        }
        case 3: {
            const Vector2 point = AnyPoint();
            done = fmt::format("right-tap {}", Layout(point));
            hand.Tap(point, PointerButton::Secondary);
            break;
        }
        case 4: {
            const Key key = keys[random.Next(static_cast<int>(keys.size()))];
            done = fmt::format("key {}", KeyName(key));
            hand.Key(key);
            break;
        }
        default: {
            const std::string text = texts[random.Next(static_cast<int>(texts.size()))];
            // None of the texts holds a quote or a backslash, so they need no escaping for
            // Script::Split.
            done = fmt::format("type \"{}\"", text);
            hand.Type(text);
            break;
        }
        }
    }
    hand.Pause(random.Next(1, longestPause));
    return done;
}

Vector2 Monkey::AnyPoint()
{
    // Braces evaluate from left to right, so x is drawn before y with any compiler.
    return {random.Range(0, static_cast<float>(Screen::Width())),
            random.Range(0, static_cast<float>(Screen::Height()))};
}

} // namespace ringpath::drive
