/*
 * Fills one offer card and forwards its click to the stored callback. The quality chosen in Setup
 * fixes the base colour, from which SetSelected derives the shown one.
 */
#include "game/hero/screens/LevelUpOptionUI.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace ringpath::game {

RINGPATH_REGISTER(LevelUpOptionUI)

void LevelUpOptionUI::OnCreate()
{
    if (button)
        button->onClick.Add(this, [this] {
            // Looked up at click time, so a callback set after creation still works.
            if (_onClick)
                _onClick();
        });
}

void LevelUpOptionUI::Setup(const LevelUpOption& option)
{
    if (titleText)
        titleText->SetText(option.GetTitle());
    if (contentText)
        contentText->SetText(option.GetQualityName());
    switch (option.quality) {
    case LevelUpQuality::Red: _baseColor = redColor; break;
    case LevelUpQuality::Yellow: _baseColor = yellowColor; break;
    case LevelUpQuality::Blue: _baseColor = blueColor; break;
    }
    SetSelected(false);
    GetNode()->SetActive(true);
}

void LevelUpOptionUI::SetSelected(bool selected)
{
    if (selectedMark)
        selectedMark->SetActive(selected);
    // Scales the stored base colour, not the shown one, so repeated selection does not compound: a
    // red of 0.3 gives 0.39 each time.
    if (backgroundImage)
        backgroundImage->SetColor(
            selected ? Color(_baseColor.r * 1.3f, _baseColor.g * 1.3f, _baseColor.b * 1.3f, _baseColor.a * 1.3f)
                     : _baseColor);
}

} // namespace ringpath::game
