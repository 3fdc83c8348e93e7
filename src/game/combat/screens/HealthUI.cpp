/*
 * Binds a health bar to one body and keeps its fills, colours and buff rows in step with it. Init
 * subscribes to the body's events and Dispose undoes that, so a bar can pass from body to body.
 * Health and shield events redraw the bars through DamageHealth; buff, shield and action events
 * lead to RefreshBuffDisplay, which clears the rows and builds them again. _buffInfos and
 * rowLabels run in parallel: one index names a row's label and the details that a click hands to
 * the shared tooltip. OnLateUpdate keeps the bar over the body's head.
 */
#include "game/combat/screens/HealthUI.h"

#include "engine/core/Format.h"
#include "engine/render/text/RichText.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LineLayout.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/buffs/Buff.h"
#include "game/combat/buffs/BuffDisplayHelper.h"
#include "game/combat/buffs/DeerAgilityBuff.h"
#include "game/combat/buffs/FoodBuff.h"
#include "game/combat/screens/BuffRowClick.h"
#include "game/combat/screens/BuffTooltip.h"
#include "game/combat/screens/HealthCanvas.h"
#include "game/combat/screens/OverheadPlacement.h"
#include "game/effects/EquipmentEffectManager.h"
#include "game/effects/bows/BowShootEffect.h"
#include "game/hub/GameContent.h"
#include "game/presentation/widgets/SlicedFilledImage.h"

#include <algorithm>
#include <limits>

namespace ringpath::game {
namespace {

constexpr float trailSeconds = 0.2f;
/// Layout units between the rows and the screen's edge.
constexpr float screenMargin = 16;

/// The temporary effect that the shield row stands for.
constexpr std::string_view shieldDisplayKey = "ShieldDisplay";

std::string FormatF0(float value)
{
    return Format("{0:F0}", value);
}

/// Tweens a bar's trailing part to where its current value is, on real time.
void Trail(const Ref<SlicedFilledImage>& image, float to, const std::string& id)
{
    // The trail starts from the fill shown now, so a second change halfway through goes on from
    // there. The older tween with this id is ended first, or both would write the fill.
    Tweens::KillById(id);
    Tweens::Value(image, image->FillAmount(), to, trailSeconds,
                  [image](float value) {
                      image->SetFillAmount(value);
                      image->MarkMeshDirty();
                  })
        .SetEase(Ease::OutCirc)
        .Unscaled()
        .SetId(id);
}

} // namespace

RINGPATH_REGISTER(HealthUI)

std::string HealthUI::TweenId(std::string_view name) const
{
    // The handle's index and generation make the id the bar's own, so ending one bar's trail
    // leaves those of the others running.
    return fmt::format("{}#{}.{}", name, GetHandle().index, GetHandle().generation);
}

Ref<HealthUI> HealthUI::Init(Ref<Body> self)
{
    if (!buffhintTexts)
        MakeRowPools();
    // This must come before selfBody changes, because Unsubscribe finds the old body's events
    // through that field.
    Unsubscribe();
    ClearRows();

    selfBody = self;
    _isEnemy = self->Camp() == Character::EnemyCamp;
    if (nameText) {
        // A tower companion bears the name of an imported character, which a stranger chose: shown as text.
        nameText->SetText(RichText::Escape(self->BodyName()));
        nameText->SetColor(_isEnemy ? enemyNameColor : playerNameColor);
    }
    if (health) {
        health->SetFillAmount(self->HealthRatio());
        health->opFillAmount = self->HealthRatio();
        health->opColor = _isEnemy ? enemyGreen : green;
        health->MarkMeshDirty();
    }
    if (shield) {
        shield->SetFillAmount(0);
        shield->opFillAmount = 0;
        shield->MarkMeshDirty();
    }
    _maxShield = self->CurrentShield();
    GetNode()->SetLocalRotation(Quaternion(1, 0, 0, 0));
    Place();
    if (healthText) {
        const Ref<Character> character = self->character();
        healthText->SetText(FormatF0(character ? character->Health() : self->CurrentHealth()));
        healthText->SetColor(_isEnemy ? enemyTextColor : playerTextColor);
    }
    Subscribe();
    RefreshBuffDisplay();
    return this;
}

void HealthUI::Subscribe()
{
    if (const Ref<Character> character = selfBody->character()) {
        character->mOnChangeHealth.Add(this, &HealthUI::OnChangeHealth);
        character->Shield.mOnChangeShield.Add(this, &HealthUI::OnChangeShield);
    }
    selfBody->mOnAddBuff.Add(this, &HealthUI::OnBuffChanged);
    selfBody->mOnRemoveBuff.Add(this, &HealthUI::OnBuffChanged);
    GameContent::battleContent().UOnActionComplete.Add(this, &HealthUI::OnActionComplete);
}

void HealthUI::Unsubscribe()
{
    // The bar attaches nothing else to these, so it can take all of its own away.
    if (selfBody) {
        if (const Ref<Character> character = selfBody->character()) {
            character->mOnChangeHealth.RemoveAll(this);
            character->Shield.mOnChangeShield.RemoveAll(this);
        }
        selfBody->mOnAddBuff.RemoveAll(this);
        selfBody->mOnRemoveBuff.RemoveAll(this);
    }
    // This event belongs to the battle, not the body, so it is given up even when the body has
    // already gone.
    GameContent::battleContent().UOnActionComplete.RemoveAll(this);
}

// Returns the bar to an unbound state. Unsubscribe comes before selfBody is emptied, as it needs
// the body to reach its events.
void HealthUI::Dispose()
{
    ClearRows();
    Unsubscribe();
    // A trail left running would go on changing the fill after the bar has passed to another body.
    for (const std::string_view tween : {"HealthWhiteBar", "ShieldWhiteBar", "HealthMainBar"})
        Tweens::KillById(TweenId(tween));
    selfBody = nullptr;
    refreshPending = false;
}

void HealthUI::OnDestroy()
{
    Unsubscribe();
}

void HealthUI::Place()
{
    // The position comes first, as KeepRowsOnScreen works out the shift of the rows from it.
    OverheadPlacement::PlaceAboveHead(GetNode(), selfBody, upOffset);
    KeepRowsOnScreen();
}

void HealthUI::OnLateUpdate()
{
    if (selfBody.WasSet() && !selfBody) {
        // The body went without giving its bar back: the bar frees itself.
        if (const Ref<HealthCanvas> canvas = HealthCanvas::Existing())
            canvas->HideHealthUI(this);
        else
            Dispose();
        return;
    }
    Place();
}

void HealthUI::OnEndOfFrame()
{
    // The flag is cleared as it is read, so several completed actions in a frame cost one rebuild.
    if (std::exchange(refreshPending, false))
        RefreshBuffDisplay();
}

void HealthUI::OnChangeHealth(Ref<Character>, float)
{
    DamageHealth(selfBody);
}

void HealthUI::OnChangeShield(Ref<Character>)
{
    DamageHealth(selfBody);
    RefreshBuffDisplay();
}

void HealthUI::OnBuffChanged(BuffID, Ref<Buff>)
{
    RefreshBuffDisplay();
}

void HealthUI::OnActionComplete(GameContext&, Ref<Body> body)
{
    // Effects that count their rounds on the same raise, and listen later than this bar, must have counted first.
    if (body == selfBody)
        refreshPending = true;
}

void HealthUI::UpdateHealthColor(float fraction)
{
    if (!health)
        return;
    const Color low = _isEnemy ? enemyRed : red;
    const Color middle = _isEnemy ? enemyYellow : yellow;
    const Color high = _isEnemy ? enemyGreen : green;
    // A fraction of 0.2 takes the low colour, 0.5 the middle one and 0.666 or more the high one.
    // The white set next removes the green tint that RecoverHealth leaves on the image.
    health->opColor = fraction < 0.333f ? low : fraction < 0.666f ? middle : high;
    health->SetColor(Color::white);
    health->MarkMeshDirty();
}

// Sets both bars from the body's present values, not from an amount, so a repeated call aims at
// the same result. The current part jumps to the new value while the trailing part follows within
// 0.2 seconds. With 30 of 120 health the fraction is 0.25, and a maximum of zero counts as empty.
void HealthUI::DamageHealth(Ref<Body> iHealth)
{
    if (!iHealth)
        return;
    GetNode()->SetActive(true);
    const float fraction = iHealth->MaxHealth() > 0 ? iHealth->CurrentHealth() / iHealth->MaxHealth() : 0;
    UpdateHealthColor(fraction);
    if (health) {
        Tweens::Kill(health);
        health->opFillAmount = fraction;
        health->MarkMeshDirty();
    }
    if (healthText)
        healthText->SetText(FormatF0(iHealth->CurrentHealth()));
    if (health)
        Trail(health, fraction, TweenId("HealthWhiteBar"));
    if (!shield)
        return;
    const float value = iHealth->CurrentShield();
    // The largest shield since Init is the bar's full length. After a start at 20, a rise to 30
    // fills the bar and a fall to 15 then shows half.
    _maxShield = std::max(_maxShield, value);
    shield->opFillAmount = _maxShield > 0 ? value / _maxShield : 0;
    shield->MarkMeshDirty();
    Trail(shield, shield->opFillAmount, TweenId("ShieldWhiteBar"));
}

void HealthUI::RecoverHealth(Ref<Body> iHealth)
{
    if (!iHealth)
        return;
    GetNode()->SetActive(true);
    const float fraction = iHealth->MaxHealth() > 0 ? iHealth->CurrentHealth() / iHealth->MaxHealth() : 0;
    UpdateHealthColor(fraction);
    if (healthText)
        healthText->SetText(FormatF0(iHealth->CurrentHealth()));
    if (!health)
        return;
    Tweens::Kill(health);
    health->opFillAmount = fraction;
    // Comes after UpdateHealthColor, which sets the image to white; the green then stays until
    // that method runs again.
    health->SetColor(Color(0, 1, 0, 1));
    Trail(health, fraction, TweenId("HealthMainBar"));
}

void HealthUI::Hide()
{
    GetNode()->SetActive(false);
}

std::string HealthUI::EquipmentRowText(std::string_view itemName, BlueprintQuality quality)
{
    return "<color=" + BlueprintQualityHelper::GetQualityColorHex(quality) + ">[" + std::string(itemName) + "]</color>";
}

// Adds to _buffInfos and rowLabels in the same call, which keeps their indexes equal, and without
// a pool adds to neither. The text is set before PlaceInLine, which measures it. The click handler
// gets the index just added, for example 2 for the third row.
void HealthUI::AddRow(const std::string& text, BuffInfo info)
{
    if (!buffhintTexts)
        return;
    const Ref<Label> label = buffhintTexts->GetNext(true);
    label->SetText(text);
    PlaceInLine(label);
    _buffInfos.push_back(std::move(info));
    rowLabels.push_back(label);
    AddBuffClickHandler(label, static_cast<int>(_buffInfos.size()) - 1);
}

void HealthUI::MakeRowPools()
{
    if (!buffhintParent)
        return;
    // The first line and label are the templates, only ever copied; whatever else is there came with a copy of a bar
    // in use, and goes.
    Ref<Node> line, row;
    for (const Ref<Node>& child : buffhintParent->Children()) {
        if (!line && child->Name() == "Line")
            line = child;
        else if (!row && child->Name() == "Row" && child->Get<Label>())
            row = child;
        else
            child->Destroy();
    }
    // Both templates are needed; with one missing neither pool is made, AddRow adds nothing and
    // the next Init tries again.
    if (!line || !row)
        return;
    buffhintTexts = std::make_unique<framework::SelfGrowthPrefab<Label>>(row->Get<Label>(), false);
    rowLines = std::make_unique<framework::SelfGrowthPrefab<>>(line, false);
}

void HealthUI::ClearRows()
{
    if (buffhintTexts)
        buffhintTexts->DestroyAllGC();
    if (rowLines)
        rowLines->DestroyAllGC();
    lastLine = nullptr;
    lastLineWidth = 0;
    _buffInfos.clear();
    rowLabels.clear();
}

// Fills a line and opens another when the label doesn't fit. With room 200 and spacing 8, two
// labels of 90 take 188; a third of 30 would reach 226 and so starts a new line. A label wider
// than the room is still placed.
void HealthUI::PlaceInLine(const Ref<Label>& label)
{
    const float width = label->PreferredWidth();
    const Ref<Node> line = lastLine;
    const float room = line ? line->Get<RectTransform>()->Width() : 0;
    const float spacing = line ? line->Get<Row>()->Spacing() : 0;
    if (!line || (lastLineWidth > 0 && lastLineWidth + spacing + width > room)) {
        lastLine = rowLines->GetNext();
        lastLine->MoveToLastSibling();
        lastLine->SetActive(true);
        lastLineWidth = width;
    } else {
        lastLineWidth += spacing + width;
    }
    label->GetNode()->SetParent(lastLine, Keep::Local);
    label->GetNode()->MoveToLastSibling();
}

void HealthUI::KeepRowsOnScreen()
{
    const Ref<RectTransform> rows = buffhintParent ? buffhintParent->Get<RectTransform>() : nullptr;
    const Ref<Canvas> canvas = GetNode()->GetInParents<Canvas>();
    if (!rows || !canvas)
        return;
    const float scale = canvas->ScaleFactor();
    const float screenWidth = canvas->GetNode()->Get<RectTransform>()->ScreenRect().width;
    // A little room from the edge, as for any text on the screen.
    const float half = (rows->Width() / 2 + screenMargin) * scale;
    const float centre = GetNode()->Position().x;
    // Moves the centre just far enough for both halves to fit: on a screen 1000 wide, a half of
    // 116 and a centre of 50 give a shift of 66. Rows as wide as the screen aren't shifted, since
    // std::clamp needs a lower bound that doesn't exceed the upper one.
    const float shift = half * 2 >= screenWidth ? 0 : std::clamp(centre, half, screenWidth - half) - centre;
    // The shift is in screen units and the anchored position in layout units, hence the division.
    rows->SetAnchoredPosition(Vector2(shift / scale, rows->AnchoredPosition().y));
}

void HealthUI::AddBuffClickHandler(Ref<Label> text, int infoIndex)
{
    text->SetPointerTarget(true);
    const Ref<BuffRowClick> relay = text->GetNode()->GetOrAdd<BuffRowClick>();
    const Ref<RectTransform> targetRect = text->GetNode()->Get<RectTransform>();
    // Assigned, not added, so a label that is used again answers only for its present row.
    relay->onClick = {this, [this, infoIndex, targetRect] { OnBuffClicked(infoIndex, targetRect); }};
}

void HealthUI::OnBuffClicked(int infoIndex, Ref<RectTransform> targetRect)
{
    // The index was fixed when the row was made, and the list may have been rebuilt since.
    if (infoIndex < 0 || infoIndex >= static_cast<int>(_buffInfos.size()))
        return;
    const BuffInfo& info = _buffInfos[infoIndex];
    if (const Ref<BuffTooltip> tooltip = BuffTooltip::Instance())
        tooltip->Show(info.name, info.description, info.rounds, targetRect);
}

// Rebuilds the whole list in a fixed order: shield, bows, buffs with food after the others,
// temporary effects and an enemy's equipment. Without a body the list is just emptied.
void HealthUI::RefreshBuffDisplay()
{
    if (!selfBody) {
        ClearRows();
        return;
    }
    std::vector<Ref<Buff>> buffs;
    for (const auto& [id, buff] : selfBody->buffList)
        if (buff)
            buffs.push_back(buff);
    for (const Ref<FoodBuff>& food : selfBody->GetFoodBuffs())
        if (food)
            buffs.push_back(food);
    // Read before ClearRows takes away the labels by which the tooltip knows its row. The name is
    // kept, because the rebuilt row may stand at another index.
    const std::optional<std::string> inTooltip = RowInTooltip();
    ClearRows();

    if (const float value = selfBody->CurrentShield(); value > 0)
        AddRow(BuffDisplayHelper::FormatShield(value), {"护盾", Format("当前护盾值: {0:F0}", value), -1});
    if (const Ref<BowShootEffect> bows = EquipmentEffectManager::Find<BowShootEffect>(selfBody)) {
        const std::vector<BowUIInfo> infos = bows->GetAllBowsUIInfo();
        for (const BowUIInfo& bow : infos) {
            std::string detail =
                BuffDisplayHelper::GetBowDetail(bow.remainingActions, bow.damage, bow.hasArrow, bow.interval);
            // The bow rows share the name 弓, so with more than one the detail says which bow it
            // is.
            if (infos.size() > 1)
                detail = "<color=#FFD700>" + bow.bowName + "</color>\n" + detail;
            AddRow(BuffDisplayHelper::FormatBow(bow.remainingActions, bow.damage, bow.hasArrow),
                   {"弓", detail, bow.remainingActions});
        }
    }
    for (const Ref<Buff>& buff : buffs) {
        BuffInfo info;
        if (const Ref<FoodBuff> food = buff.As<FoodBuff>()) {
            info.name = food->foodName.empty() ? "食物" : food->foodName;
            info.description = food->ModifiersDesc();
            if (food->healPerRound > 0)
                info.description += Format("\n每回合回复 {0} 生命", food->healPerRound);
        } else if (buff.As<DeerAgilityBuff>()) {
            info.name = "轻盈";
            info.description = buff->BuffDescription();
        } else {
            info.name = BuffDisplayHelper::GetShortName(buff->selfBuffID);
            info.description = buff->BuffDescription();
        }
        info.rounds = buff->remainingRounds;
        AddRow(BuffDisplayHelper::FormatSimple(info.name, info.rounds), info);
    }
    for (const auto& [key, effect] : selfBody->GetTempEffects()) {
        if (key == shieldDisplayKey)
            continue;
        const std::string name = BuffDisplayHelper::ExtractShortName(effect.description);
        AddRow(BuffDisplayHelper::FormatSimple(name, effect.remainingRounds),
               {name, effect.description, effect.remainingRounds});
    }
    // Equipment has no countdown, so its rounds are -1, which the tooltip shows as permanent.
    if (_isEnemy)
        for (const EnemyEquipmentData& piece : selfBody->equippedItems)
            AddRow(EquipmentRowText(piece.itemName, piece.quality),
                   {piece.itemName,
                    BlueprintQualityHelper::GetQualityName(piece.quality) + " " + piece.itemName + "\n" +
                        piece.appliedModifiers,
                    -1});
    if (inTooltip)
        FollowInTooltip(*inTooltip);
}

// Asks Existing, not Instance, so a refresh doesn't create a tooltip. None means that no row of
// this bar is open, even if the tooltip shows a row of another bar.
std::optional<std::string> HealthUI::RowInTooltip() const
{
    if (const Ref<BuffTooltip> tooltip = BuffTooltip::Existing())
        for (std::size_t row = 0; row < rowLabels.size(); ++row)
            if (rowLabels[row] && tooltip->ShowsRow(rowLabels[row]->GetNode()->Get<RectTransform>()))
                return _buffInfos[row].name;
    return std::nullopt;
}

// Points the open tooltip at the first rebuilt row of the same name, with its new values. A buff
// that has ended may leave no such row, and then the tooltip closes.
void HealthUI::FollowInTooltip(const std::string& name)
{
    const Ref<BuffTooltip> tooltip = BuffTooltip::Existing();
    if (!tooltip)
        return;
    for (std::size_t row = 0; row < _buffInfos.size(); ++row)
        if (_buffInfos[row].name == name) {
            const BuffInfo& info = _buffInfos[row];
            tooltip->Retell(info.name, info.description, info.rounds, rowLabels[row]->GetNode()->Get<RectTransform>());
            return;
        }
    tooltip->Hide();
}

// The rectangle around the bar, its name and its active rows, with chargeRoom added below. It is
// relative to the node's position, so it can be laid at another place: a node at x 500 with
// corners from 450 to 560 gives -50 to 60.
Rect HealthUI::Footprint() const
{
    const Ref<RectTransform> own = GetNode()->Get<RectTransform>();
    if (!own)
        return {};
    const Ref<Canvas> canvas = GetNode()->GetInParents<Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    const auto take = [&](const Ref<RectTransform>& rect) {
        for (const Vector3& corner : rect->WorldCorners()) {
            low = glm::min(low, Vector2(corner));
            high = glm::max(high, Vector2(corner));
        }
    };
    take(own);
    if (nameText)
        take(nameText->GetNode()->Get<RectTransform>());
    for (const Ref<Label>& row : rowLabels)
        if (row && row->GetNode()->IsActive())
            take(row->GetNode()->Get<RectTransform>());
    low.y -= chargeRoom * scale;
    const Vector2 anchor(GetNode()->Position());
    return Rect::FromCorners(low - anchor, high - anchor);
}

Vector3 HealthUI::GetHealthBarRightPosition()
{
    if (health)
        if (const Ref<RectTransform> rect = health->GetNode()->Get<RectTransform>()) {
            const std::array<Vector3, 4> corners = rect->WorldCorners();
            // Goes from the left corner towards the right one by the current fill, not the
            // trailing one: with edges at 100 and 300 and a fill of 0.25, x is 150.
            const float x = corners[0].x + (corners[3].x - corners[0].x) * health->opFillAmount;
            return Vector3(x, (corners[0].y + corners[1].y) / 2, 0);
        }
    return GetNode()->Position();
}

} // namespace ringpath::game
