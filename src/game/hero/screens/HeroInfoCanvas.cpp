/*
 * Shows the hero's level, talent and stats, and leads the player through a level-up: raise the
 * level, look at the offers, choose one, confirm. HeroLevelSystem holds the level, the experience
 * and the pending pick; the screen keeps only the offers on display and the index of the chosen
 * card. Refresh redraws everything from that system, and ShowOptions is the one way new offers
 * reach the cards. Ads, the reset dialog and the stat sheet answer through callbacks, so what they
 * need is captured beforehand or looked up again.
 */
#include "game/hero/screens/HeroInfoCanvas.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/ads/AdManager.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/screens/CharacterInfoCanvas.h"
#include "game/config/PrefabManager.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroLevelSystem.h"
#include "game/hero/HeroWallet.h"
#include "game/hero/WolfTalentSystem.h"
#include "game/hero/screens/LevelUpOptionUI.h"
#include "game/hero/screens/WidgetText.h"
#include "game/presentation/screens/ConfirmCanvas.h"
#include "game/presentation/screens/PopMsgPanel.h"
#include "game/save/SaveManager.h"
#include "game/story/tutorial/TutorialSystem.h"

namespace ringpath::game {
RINGPATH_REGISTER(HeroInfoCanvas)

void HeroInfoCanvas::Show(Action onOpened)
{
    // The callback has no owner because this method is static and no screen may exist yet. The
    // caller's action runs last, when the screen is open and filled.
    GetSingleton(Callback<void(Ref<HeroInfoCanvas>)>::Unowned([onOpened](Ref<HeroInfoCanvas> canvas) {
        canvas->Open(CanvasType::PopUpPanel, false);
        canvas->Refresh();
        if (onOpened)
            onOpened();
    }));
}

void HeroInfoCanvas::GetSingleton(Callback<void(Ref<HeroInfoCanvas>)> callback)
{
    BaseCanvas::GetSingleton<HeroInfoCanvas>(std::move(callback));
}

Ref<HeroInfoCanvas> HeroInfoCanvas::Singleton()
{
    return BaseCanvas::Loaded<HeroInfoCanvas>();
}

void HeroInfoCanvas::OnStart()
{
    const std::pair<const OptionalRef<Button>&, void (HeroInfoCanvas::*)()> buttons[] = {
        {closeButton, &HeroInfoCanvas::OnCloseClick},       {levelUpButton, &HeroInfoCanvas::OnLevelUpClick},
        {propertyButton, &HeroInfoCanvas::OnPropertyClick}, {confirmButton, &HeroInfoCanvas::OnConfirmClick},
        {refreshButton, &HeroInfoCanvas::OnRefreshClick},   {resetButton, &HeroInfoCanvas::OnResetClick}};
    for (const auto& [button, handler] : buttons)
        if (button)
            button->onClick.Add(this, handler);
    // Each card reports its own position, which is also the index of its offer in _currentOptions.
    // An empty slot is skipped without shifting the numbers of those after it.
    for (int index = 0; index < static_cast<int>(optionUIs.size()); ++index)
        if (const Ref<LevelUpOptionUI> card = optionUIs[static_cast<std::size_t>(index)])
            card->SetClickCallback(Action(this, [this, index] { OnOptionClicked(index); }));
}

void HeroInfoCanvas::Refresh()
{
    HeroLevelSystem* levels = HeroLevelSystem::Instance();
    if (!levels)
        return;
    RefreshInfo(*levels);
    SetShownIfAny(resetButtonObj, true);
    // A level raised without its pick keeps its offers until one is taken, whatever closed the screen.
    if (levels->IsPickPending()) {
        SetShownIfAny(levelUpButtonObj, false);
        ShowOptions(levels->GenerateLevelUpOptions());
        return;
    }
    // Only the experience is compared here. At the highest level the button can still appear, and
    // OnLevelUpClick then answers with a message.
    SetShownIfAny(levelUpButtonObj, levels->CurrentExp >= levels->ExpRequired());
    SetShownIfAny(levelUpPanel, false);
}

void HeroInfoCanvas::RefreshInfo(const HeroLevelSystem& levels)
{
    SetTextIfAny(levelText, Format("Lv:{0}", levels.Level));
    WolfTalentSystem* talents = WolfTalentSystem::Instance();
    const WolfTalentData* talent = talents ? talents->GetCurrentTalentData() : nullptr;
    // The fallback name covers both a missing talent system and a talent without data.
    SetTextIfAny(talentText, talent ? talent->talentName : "普通狼");
    const int required = levels.ExpRequired();
    SetTextIfAny(expText, Format("{0} / {1}", levels.CurrentExp, required));
    // A requirement of zero gives an empty bar and avoids the division.
    if (expFillImage)
        expFillImage->SetFillAmount(required > 0 ? static_cast<float>(levels.CurrentExp) / static_cast<float>(required)
                                                 : 0);

    const Ref<Hero> hero = Hero::SceneHero();
    const Ref<Character> character = hero && hero->selfBody ? hero->selfBody->character() : nullptr;
    // Without a hero body in the scene the stat labels keep what they showed, while the level and
    // experience above are still updated.
    if (character) {
        const CharacterData& data = character->data;
        SetTextIfAny(healthText, Format("生命值：{0:F0}/{1:F0}", data.Health(), data.MaxHealth()));
        SetTextIfAny(thornsText, Format("反伤：{0:F0}", data.Thorns()));
        SetTextIfAny(attackText, Format("攻击力：{0:F0}", data.Attack()));
        SetTextIfAny(defenseText, Format("防御力：{0:F0}", data.Defense()));
        SetTextIfAny(critText, Format("暴击率：{0:F1}", data.Crit()));
        SetTextIfAny(critDamageText, Format("暴击伤害：{0:F0}X", data.CritDamageRatio()));
        SetTextIfAny(attackSpeedText, Format("攻击速度：{0:F0}", data.AttackSpeed()));
    }
}

// Checks run from the firmest refusal down: the level cap, then a pick still owed, then the
// level-up itself. An owed pick only brings its offers back and raises no further level.
void HeroInfoCanvas::OnLevelUpClick()
{
    HeroLevelSystem* levels = HeroLevelSystem::Instance();
    if (!levels)
        return;
    if (levels->IsMaxLevel()) {
        PopMsgPanel::ShowMsg("后续等级尚未开放", 3, true);
        return;
    }
    if (levels->IsPickPending()) {
        ShowOptions(levels->GenerateLevelUpOptions());
        ReportLevelUpShown();
        return;
    }
    // TryLevelUp runs only if CanLevelUp agrees, and the offers are made only after it succeeds.
    if (!levels->CanLevelUp() || !levels->TryLevelUp())
        return;
    RefreshInfo(*levels);
    SetShownIfAny(levelUpButtonObj, false);
    ShowOptions(levels->GenerateLevelUpOptions());
    ReportLevelUpShown();
}

// Called after ShowOptions, so the offers are already up when the tutorial hears of the click.
void HeroInfoCanvas::ReportLevelUpShown()
{
    // Only the level-up's lesson waits for this; an owed pick shows the offers as a new level does.
    if (TutorialSystem* tutorial = TutorialSystem::Instance(); tutorial && tutorial->IsInLevelUpTutorial())
        tutorial->NotifyUIClick("LevelUpButton");
}

// Takes over a new set of offers and forgets the earlier choice, since an old index would point at
// a different offer. The confirm button stays hidden until a card is clicked.
void HeroInfoCanvas::ShowOptions(std::vector<LevelUpOption> options)
{
    _currentOptions = std::move(options);
    _selectedIndex = -1;
    SetShownIfAny(levelUpPanel, true);
    for (std::size_t index = 0; index < optionUIs.size(); ++index)
        if (const Ref<LevelUpOptionUI> card = optionUIs[index]) {
            // Cards beyond the offers are hidden: with 3 cards and 2 offers, the third goes.
            // Offers beyond the cards are kept in the list but have no card to click.
            if (index < _currentOptions.size())
                card->Setup(_currentOptions[index]);
            else
                card->GetNode()->SetActive(false);
        }
    SetShownIfAny(confirmButtonObj, false);
    UpdateRefreshButton();
}

void HeroInfoCanvas::OnOptionClicked(int index)
{
    // The callbacks are bound per card, not per offer, so an index can lie beyond the current
    // list.
    if (index < 0 || index >= static_cast<int>(_currentOptions.size()))
        return;
    _selectedIndex = index;
    // Every card is told, which also unmarks the one chosen before.
    for (int each = 0; each < static_cast<int>(optionUIs.size()); ++each)
        if (const Ref<LevelUpOptionUI> card = optionUIs[static_cast<std::size_t>(each)])
            card->SetSelected(each == index);
    SetShownIfAny(confirmButtonObj, true);
}

void HeroInfoCanvas::OnConfirmClick()
{
    HeroLevelSystem* levels = HeroLevelSystem::Instance();
    if (!levels || _selectedIndex < 0 || _selectedIndex >= static_cast<int>(_currentOptions.size()))
        return;
    // The pick is applied before the snapshot is requested, so that the save can include it.
    levels->ApplyLevelUpOption(_currentOptions[static_cast<std::size_t>(_selectedIndex)]);
    if (const Ref<SaveManager> saves = SaveManager::Instance())
        saves->SaveSnapshotAsync();
    SetShownIfAny(levelUpPanel, false);
    if (TutorialSystem* tutorial = TutorialSystem::Instance())
        tutorial->NotifyUIClick("LevelUpOption");
    // Comes last because another pick may still be pending; Refresh then opens the panel again
    // with its offers.
    Refresh();
}

// Shows one of three states: used up, paid for with an ad, or free. With 2 free refreshes left the
// label reads 免费刷新 (2/3). The totals 2 and 3 are written into the texts, so they must be kept in
// step with the level system's limits.
void HeroInfoCanvas::UpdateRefreshButton()
{
    HeroLevelSystem* levels = HeroLevelSystem::Instance();
    if (!refreshButtonObj || !levels)
        return;
    refreshButtonObj->SetActive(levels->IsRefreshUnlocked());
    const bool remains = levels->CanRefresh();
    const bool needsAd = levels->CurrentRefreshNeedsAd();
    // The ad icon goes once no refresh remains, even if the next one would have needed an ad.
    SetShownIfAny(refreshAdIcon, needsAd && remains);
    if (refreshButton)
        refreshButton->SetInteractable(remains);
    if (!remains)
        SetTextIfAny(refreshButtonText, "次数已用完");
    else if (needsAd)
        SetTextIfAny(refreshButtonText, Format("刷新 ({0}/2)", levels->RemainingAdRefreshCount()));
    else
        SetTextIfAny(refreshButtonText, Format("免费刷新 ({0}/3)", levels->RemainingFreeRefreshCount()));
}

void HeroInfoCanvas::OnRefreshClick()
{
    HeroLevelSystem* levels = HeroLevelSystem::Instance();
    if (!levels)
        return;
    // Disabled at once so that a second click can't ask for another refresh while an ad runs. Each
    // way out must therefore reach UpdateRefreshButton: DoRefresh ends with it, and the ad's
    // failure calls it.
    if (refreshButton)
        refreshButton->SetInteractable(false);
    if (!levels->CurrentRefreshNeedsAd()) {
        Log::Info("[HeroInfoCanvas] 免费刷新升级选项");
        DoRefresh();
        return;
    }
    // The screen may be gone when the ad ends, so both callbacks test this reference first. A
    // finished ad then refreshes nothing, while a failed one still shows its message.
    const Ref<HeroInfoCanvas> self = this;
    AdManager::ShowRewardAd(
        [self] {
            if (!self)
                return;
            Log::Info("[HeroInfoCanvas] 广告观看成功，刷新升级选项");
            self->DoRefresh();
        },
        [self](const std::string& error) {
            Log::Warning("[HeroInfoCanvas] 广告播放失败: {}", error);
            PopMsgPanel::ShowMsg("广告播放失败，请稍后再试", 2, true);
            if (self)
                self->UpdateRefreshButton();
        });
}

void HeroInfoCanvas::DoRefresh()
{
    HeroLevelSystem* levels = HeroLevelSystem::Instance();
    // An empty result leaves the present offers and the chosen card as they are.
    if (levels)
        if (std::optional<std::vector<LevelUpOption>> options = levels->RefreshLevelUpOptions())
            ShowOptions(std::move(*options));
    // ShowOptions has already done this for new offers; the call is needed for the empty result,
    // which would otherwise leave the button disabled.
    UpdateRefreshButton();
}

void HeroInfoCanvas::OnPropertyClick()
{
    const Ref<Hero> hero = Hero::SceneHero();
    // Looked up at the click and not when the sheet arrives, so the sheet opens for the body that
    // was the hero's at that moment.
    const Ref<Body> body = hero ? hero->selfBody : nullptr;
    CharacterInfoCanvas::GetInstanceAsync(Callback<void(Ref<CharacterInfoCanvas>)>::Unowned(
        [body](Ref<CharacterInfoCanvas> sheet) { sheet->Open(body, CanvasType::PopUpPanel); }));
}

// Checks the price and asks for confirmation; nothing is taken or reset until the player agrees.
void HeroInfoCanvas::OnResetClick()
{
    HeroLevelSystem* levels = HeroLevelSystem::Instance();
    if (!levels)
        return;
    const ResetCost price = levels->GetResetCost();
    const Ref<ItemData> currency = PrefabManager::GetItemData(price.currency);
    const HeroWallet wallet = HeroWallet::OfSceneHero();
    const int owned = wallet.Count(currency);
    // Owning exactly the price is enough: a cost of 100 passes with 100 owned and stops with 99.
    if (owned < price.cost) {
        PopMsgPanel::ShowMsg(Format("{0}不足！需要 {1}，当前拥有 {2}", price.currency, price.cost, owned), 2, true);
        return;
    }
    const Ref<HeroInfoCanvas> self = this;
    ConfirmCanvas::Show("等级重置",
                        Format("花费 {0} {1} 重置等级，将返回所有经验并回到1级。\n\n当前拥有: {2} {3}", price.cost,
                               price.currency, owned, price.currency),
                        Action::Unowned([self, wallet] {
                            // Fetched again because the dialog is answered later. The wallet is
                            // the one captured at the click, so its backpack and warehouse are
                            // those the owned amount was counted in.
                            HeroLevelSystem* system = HeroLevelSystem::Instance();
                            if (!system)
                                return;
                            const int givenBack = system->ExecuteManualReset(wallet.backpack, wallet.warehouse);
                            PopMsgPanel::ShowMsg(
                                givenBack > 0 ? Format("重置成功！返还 {0} 经验", givenBack) : "重置失败！", 2, true);
                            if (self)
                                self->Refresh();
                        }),
                        {});
}

} // namespace ringpath::game
