/*
 * Fills the candidate cards of a team screen and reports their clicks. Setup copies from the
 * preview what the card needs later, so SetSelected can redraw the mark, the status line and the
 * delete button without it. Both callbacks get just the slot index, and a deletion passes through
 * a confirmation dialog first. TeamSlotCards pools the cards and leaves their filling to the
 * caller's function.
 */
#include "game/exploration/tower/screens/TeamSlotItemUI.h"

#include "engine/render/text/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/hero/TeamMember.h"
#include "game/hero/screens/WidgetText.h"
#include "game/presentation/screens/ConfirmCanvas.h"

#include <fmt/format.h>

namespace ringpath::game {

RINGPATH_REGISTER(TeamSlotItemUI)

void TeamSlotItemUI::Setup(const SaveSlotPreview& preview, bool isSelected, bool isCurrent,
                           Callback<void(int)> onSelected, Callback<void(int)> onDelete)
{
    // Comes first because it may look up the button that the end of this method enables or
    // disables.
    EnsureButtonListener();
    _slotIndex = preview.slotIndex;
    _isDimensionCharacter = preview.isDimensionCharacter;
    _accountName = preview.dimensionAccountName;
    _talentType = preview.wolfTalent;
    _onSelected = std::move(onSelected);
    _onDelete = std::move(onDelete);

    if (nameText)
        nameText->SetText(isCurrent                                         ? std::string("当前角色")
                          : preview.isDimensionCharacter || preview.hasData ? preview.TalentName()
                                                                            : std::string("空存档"));
    if (levelText)
        levelText->SetText(preview.hasData ? fmt::format("Lv.{}", preview.level) : std::string());
    if (statusText)
        statusText->SetText(StatusText(preview, isSelected, isCurrent));
    SetShownIfAny(selectedMark, isSelected);
    SetShownIfAny(currentMark, isCurrent);
    SetShownIfAny(emptyOverlay, !preview.hasData);
    // A chosen imported character must be deselected before it can be deleted.
    if (deleteButton)
        deleteButton->GetNode()->SetActive(preview.isDimensionCharacter && !isSelected);
    if (button)
        button->SetInteractable(preview.hasData);
}

std::string TeamSlotItemUI::StatusText(const SaveSlotPreview& preview, bool isSelected, bool isCurrent)
{
    // The order of the tests decides: the current slot reads as the hero even without data, and an
    // empty slot never reads as chosen.
    if (isCurrent)
        return "<color=#FFD700>主角</color>";
    if (!preview.hasData)
        return "<color=#666666>无数据</color>";
    if (isSelected)
        return "<color=#00FF00>已选择</color>";
    if (preview.isDimensionCharacter)
        return "<color=#00BFFF>" + RichText::Escape(preview.DisplayName()) + "</color>";
    // Slot indexes count from zero, so index 2 is shown as 3.
    return fmt::format("存档 {}", preview.slotIndex + 1);
}

void TeamSlotItemUI::SetSelected(bool selected)
{
    SetShownIfAny(selectedMark, selected);
    // Setup makes a card without data unpressable, so such a card keeps the status text it was
    // given there.
    if (statusText && IsPressable())
        statusText->SetText(StatusWhenPressable(selected));
    if (_isDimensionCharacter && deleteButton)
        deleteButton->GetNode()->SetActive(!selected);
}

std::string TeamSlotItemUI::StatusWhenPressable(bool selected) const
{
    // Setup does not store whether this is the current slot; the mark it switched on tells.
    if (currentMark && currentMark->IsActiveSelf())
        return "<color=#FFD700>主角</color>";
    if (selected)
        return "<color=#00FF00>已选择</color>";
    if (_isDimensionCharacter)
        return "<color=#00BFFF>" + RichText::Escape(_accountName.empty() ? "异次元" : _accountName) + "</color>";
    return fmt::format("存档 {}", _slotIndex + 1);
}

bool TeamSlotItemUI::IsPressable() const
{
    return button && button->IsInteractable();
}

void TeamSlotItemUI::HideDeleteButton()
{
    if (deleteButton)
        deleteButton->GetNode()->SetActive(false);
}

void TeamSlotItemUI::OnClick()
{
    if (_onSelected)
        _onSelected(_slotIndex);
}

void TeamSlotItemUI::OnDeleteClick()
{
    if (!_isDimensionCharacter)
        return;
    const std::string name = _accountName.empty() ? std::string("异次元角色") : _accountName;
    ConfirmCanvas::Show("删除异次元角色", "<color=#FFD700>确定要删除 " + RichText::Escape(name) + " 吗？</color>",
                        {this,
                         [this] {
                             // Deletes nothing by itself: the owner of the cards gets the index,
                             // if it gave a callback.
                             if (_onDelete)
                                 _onDelete(_slotIndex);
                         }},
                        nullptr);
}

void TeamSlotItemUI::EnsureButtonListener()
{
    // The exchange yields the old value, so the first call alone goes on. Setup can run again on a
    // pooled card, and a second registration would answer each click twice.
    if (std::exchange(_listenersAdded, true))
        return;
    if (!button)
        button = GetNode()->Get<Button>();
    if (button)
        button->onClick.Add(this, &TeamSlotItemUI::OnClick);
    if (deleteButton)
        deleteButton->onClick.Add(this, &TeamSlotItemUI::OnDeleteClick);
}

void TeamSlotCards::Refresh(const OptionalRef<TeamSlotItemUI>& prefab, const OptionalRef<Node>& container,
                            const std::vector<SaveSlotPreview>& previews, const Fill& fill)
{
    // The pool is made once, from the first template given; later refreshes keep using it.
    if (!_pool && prefab)
        _pool.emplace(prefab, false);
    if (!_pool)
        return;
    // Takes back the previous cards before the loop, so a shorter list leaves none of them on
    // show.
    _pool->DestroyAllGC();
    for (const SaveSlotPreview& preview : previews) {
        const Ref<TeamSlotItemUI> card = _pool->GetNext(true);
        if (container)
            card->GetNode()->SetParent(container, Keep::Local);
        fill(*card, preview);
    }
}

void TeamSlotCards::ForeachShown(const std::function<void(TeamSlotItemUI&)>& action) const
{
    if (_pool)
        _pool->Foreach(action);
}

} // namespace ringpath::game
