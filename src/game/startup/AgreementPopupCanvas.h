#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace ringpath::engine {
class Button;
class Label;
class ScrollView;
} // namespace ringpath::engine

namespace ringpath::game {

/// The popup of the first scene that shows one agreement, scrolled to its top, with an agree and an optional disagree
/// button. Each answer hides it first and then runs the caller's action for that answer.
class AgreementPopupCanvas : public Component {
public:
    /// The actions replace those of an earlier showing; either may be empty.
    void Show(std::string title, std::string content, Action onAgree, Action onDisagree, bool showDisagreeButton);
    void Hide();
    void OnAgreeClick();
    void OnDisagreeClick();

    OptionalRef<Label> titleText;
    OptionalRef<Label> contentText;
    OptionalRef<ScrollView> scrollRect;
    OptionalRef<Button> agreeButton;
    OptionalRef<Button> disagreeButton;
    /// Their words are the template's.
    OptionalRef<Label> agreeButtonText;
    OptionalRef<Label> disagreeButtonText;

private:
    void OnCreate() override;

    Action _onAgree;
    Action _onDisagree;

    RINGPATH_FIELDS(AgreementPopupCanvas, Component, titleText, contentText, scrollRect, agreeButton, disagreeButton,
                    agreeButtonText, disagreeButtonText)
};

} // namespace ringpath::game
