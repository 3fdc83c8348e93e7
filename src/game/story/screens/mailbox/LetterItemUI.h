#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

#include <string>

namespace ringpath::engine {
class Button;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

struct LetterConfig;

/// One row of the mailbox's list: the letter's title, marked "【新】" and framed while it is unread. A tap opens the
/// letter.
class LetterItemUI : public Component {
public:
    /// When the template leaves it unset, the first label among the row's children.
    OptionalRef<Label> titleText;
    /// When the template leaves it unset, the row's own button.
    OptionalRef<Button> button;
    OptionalRef<Node> highlightFrame;

    void Setup(const LetterConfig& letter, bool isRead, Callback<void(std::string)> onClick);

    const std::string& LetterId() const { return _letterId; }

protected:
    void OnCreate() override;

private:
    void OnButtonClick();

    std::string _letterId;
    Callback<void(std::string)> _onClick;

    RINGPATH_FIELDS(LetterItemUI, Component, titleText, button, highlightFrame)
};

} // namespace ringpath::game
