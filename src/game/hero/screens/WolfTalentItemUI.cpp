/*
 * Binds a talent to a reusable row. Each Setup replaces the stored talent and callback, which the
 * single click listener reads when it fires.
 */
#include "game/hero/screens/WolfTalentItemUI.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace ringpath::game {

RINGPATH_REGISTER(WolfTalentItemUI)

void WolfTalentItemUI::Setup(const WolfTalentData& talent, bool isUnlocked, bool isCurrent,
                             Callback<void(WolfTalentType)> selected)
{
    talentType = talent.talentType;
    onSelected = std::move(selected);
    // Attaching once keeps a row that is set up again from reporting one click several times. The
    // flag stays false when no button is found, so the next Setup searches again.
    if (!listening) {
        if (!button)
            button = GetNode()->Get<Button>();
        if (button) {
            button->onClick.Add(this, [this] {
                if (onSelected)
                    onSelected(talentType);
            });
            listening = true;
        } else {
            Log::Warning("[WolfTalentItemUI] 天赋条目没有按钮: {}", GetNode()->Name());
        }
    }
    if (nameText)
        nameText->SetText(talent.talentName);
    // A talent without an icon leaves the sprite already shown in place.
    if (iconImage && talent.icon)
        iconImage->SetSprite(talent.icon);
    if (statusText)
        statusText->SetText(StatusText(isUnlocked, isCurrent));
    if (currentMark)
        currentMark->SetActive(isCurrent);
}

std::string_view WolfTalentItemUI::StatusText(bool isUnlocked, bool isCurrent)
{
    // Current is tested first, so it wins whatever the unlocked flag says.
    return isCurrent    ? "<color=#00FF00>当前</color>"
           : isUnlocked ? "<color=#FFFFFF>已解锁</color>"
                        : "<color=#555555>未解锁</color>";
}

} // namespace ringpath::game
