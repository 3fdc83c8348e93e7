/*
 * Ties a fixed row of slots to stacks of one source inventory and carries out the use of
 * consumables. A slot shares the inventory's own pointer, and the inventory's events empty or
 * refresh it when that stack goes or changes. `UseSlot` checks whether a use is allowed and then
 * runs it at once or hands it to the hero's battle AI. Either way it ends in
 * `ExecuteConsumableEffect`, which applies the effects before it takes one item from the stack.
 * Saves hold positions in the inventory's list, so the inventory must be filled before `Import`.
 */
#include "game/items/Quickbar.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "game/combat/BattleAIEx.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/SpeedAutoAI.h"
#include "game/combat/buffs/FoodBuff.h"
#include "game/combat/stats/CharacterDataEx.h"
#include "game/config/DataManager.h"
#include "game/hero/Hero.h"
#include "game/hero/WolfTalentSystem.h"
#include "game/hub/GameContent.h"
#include "game/story/quests/QuestSystem.h"

#include <map>

namespace ringpath::game {

namespace {

const ItemConfig* ConfigOf(const ItemInstance& item)
{
    return item.data ? DataManager::Find(DataManager::ItemConfigData(), item.data->itemName) : nullptr;
}

bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Instant healing and permanent effects do not count, so meat that has nothing else is not limited
// by satiety.
bool IsTimedFood(const std::vector<ParsedModifier>& modifiers)
{
    return std::ranges::any_of(modifiers,
                               [](const ParsedModifier& each) { return each.Duration >= 1 && !each.IsInstantHealth; });
}

bool IsMeat(const ItemInstance& item)
{
    return item.data && item.data->HasTag(ItemTag::肉类);
}

/// The current talent's data while that talent is `type`; the talents whose food rules act only for themselves.
const WolfTalentData* CurrentTalentOf(WolfTalentType type)
{
    WolfTalentSystem* talents = WolfTalentSystem::Instance();
    return talents && talents->CurrentTalent == type ? talents->GetCurrentTalentData() : nullptr;
}

} // namespace

Quickbar::Quickbar(std::shared_ptr<Inventory> source) : sourceInventory(std::move(source))
{
    // `source` must not be null. The handlers are registered under `this`, and the destructor has
    // to remove them because the shared inventory can outlive the quickbar.
    sourceInventory->OnItemRemoved.Add(this, &Quickbar::OnInventoryItemRemoved);
    sourceInventory->OnItemChanged.Add(this, &Quickbar::OnInventoryItemChanged);
}

Quickbar::~Quickbar()
{
    sourceInventory->OnItemRemoved.RemoveAll(this);
    sourceInventory->OnItemChanged.RemoveAll(this);
}

bool Quickbar::InSource(const ItemPtr& item) const
{
    // Compares pointers: another stack of the same item does not count.
    return item && std::ranges::find(sourceInventory->items, item) != sourceInventory->items.end();
}

bool Quickbar::SetSlot(int slotIndex, ItemPtr item)
{
    if (slotIndex < 0 || slotIndex >= SLOT_COUNT)
        return false;
    if (item) {
        if (!InSource(item)) {
            Log::Warning("物品不在背包中，无法添加到快捷栏");
            return false;
        }
        // Skips the target slot, so setting a slot to the stack it already holds succeeds and
        // fires `OnSlotChanged` again.
        for (int other = 0; other < SLOT_COUNT; ++other)
            if (other != slotIndex && slots[other] == item) {
                Log::Info("物品 {} 已在快捷栏槽位 {}", item->data->itemName, other + 1);
                OnSlotMessage(slotIndex, "该物品已在快捷栏中");
                return false;
            }
    }
    slots[slotIndex] = item;
    OnSlotChanged(slotIndex, item);
    return true;
}

ItemPtr Quickbar::GetSlot(int slotIndex) const
{
    return slotIndex >= 0 && slotIndex < SLOT_COUNT ? slots[slotIndex] : nullptr;
}

void Quickbar::Clear()
{
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
        ClearSlot(slot);
}

// True means that the use was accepted, not that it took effect: a use queued in battle may still
// be declined or turn out void. An index out of range comes back from `GetSlot` as null and ends
// here.
bool Quickbar::UseSlot(int slotIndex)
{
    const ItemPtr item = GetSlot(slotIndex);
    if (!item || !item->data)
        return false;
    const std::string& name = item->data->itemName;
    if (item->data->itemType != ItemType::消耗品) {
        Log::Info("❌ {} 不是消耗品，无法使用", name);
        return false;
    }
    if (Scenes::ActiveName() == "Building") {
        Log::Info("❌ 庄园中不能使用消耗品");
        OnSlotMessage(slotIndex, "庄园中无法使用");
        return false;
    }
    const Ref<Hero> hero = Hero::SceneHero();
    if (!hero || !hero->selfBody)
        return false;
    const Ref<Body> body = hero->selfBody;
    if (body->IsDead()) {
        Log::Info("❌ 主角已死亡，无法使用物品");
        OnSlotMessage(slotIndex, "已死亡");
        return false;
    }
    if (!CanUseConsumable(item, *body, slotIndex))
        return false;
    // In battle the hero spends its next action on the use; the stack may be gone by then.
    const Ref<Node> aiNode = body->GetNode()->Find(BattleAIEx::SpeedAutoAIName);
    if (const Ref<SpeedAutoAI> ai = aiNode ? aiNode->Get<SpeedAutoAI>() : nullptr) {
        // The callback holds its own copies of the item and body pointers, so the stack object
        // stays alive while the request waits, even if it leaves the inventory.
        ai->RequestUseItem(item, slotIndex, Callback<void(bool)>(this, [this, item, body, slotIndex](bool proceed) {
                               if (proceed)
                                   ExecuteConsumableEffect(item, body, slotIndex);
                           }));
        return true;
    }
    ExecuteConsumableEffect(item, body, slotIndex);
    return true;
}

// Without a character the maximum starts at 0. A character's 3 and a talent bonus of 2 would allow
// five meat buffs, and a sixth is refused.
int Quickbar::MaxSatiety(const Body& body)
{
    const Ref<Character> character = body.character();
    int maximum = character ? character->data.maxSatiety : 0;
    if (const WolfTalentData* talent = CurrentTalentOf(WolfTalentType::Herb))
        maximum += talent->maxSatietyBonus;
    return maximum;
}

bool Quickbar::CanUseConsumable(const ItemPtr& item, Body& body, int slotIndex)
{
    const ItemConfig* config = ConfigOf(*item);
    // An item without configured effects passes here and is still used up later.
    if (!config || IsBlank(config->modifiers))
        return true;
    const std::vector<ParsedModifier> modifiers = CharacterDataEx::ParseModifiers(config->modifiers);
    // This refuses meat of every kind that has modifiers, instant healing included, whereas the
    // satiety limit below concerns timed meat only.
    if (const WolfTalentData* talent = CurrentTalentOf(WolfTalentType::Vegetarian);
        talent && talent->cannotEatMeat && IsMeat(*item)) {
        Log::Info("❌ 素食狼不能食用肉类：{}", item->data->itemName);
        OnSlotMessage(slotIndex, "素食狼不能食用肉类");
        return false;
    }
    if (IsMeat(*item) && IsTimedFood(modifiers)) {
        const int maximum = MaxSatiety(body);
        if (body.MeatFoodBuffCount() >= maximum) {
            Log::Info("❌ 饱腹感已满（{}/{}），无法使用 {}", body.MeatFoodBuffCount(), maximum, item->data->itemName);
            OnSlotMessage(slotIndex, "已饱腹，无法使用肉类");
            return false;
        }
    }
    return true;
}

void Quickbar::ExecuteConsumableEffect(const ItemPtr& item, Ref<Body> body, int slotIndex)
{
    // A use that waited for the hero's turn finds its stack sold, stored or eaten meanwhile: it is void.
    if (!body || !InSource(item))
        return;
    // A refused use stops here, before the stack shrinks or the quest counts it.
    if (!ApplyConsumableEffects(item, *body, slotIndex))
        return;
    // Removing the last item can empty the slot through `OnInventoryItemRemoved`. `item` refers to
    // the caller's own pointer and not to the slot, so it is still valid for the quest update
    // below.
    sourceInventory->RemoveItemInstance(item, 1);
    GameContent::Run(GameContent::battleContent().UOnHealthChanged, body);
    if (QuestSystem* quests = QuestSystem::Instance())
        quests->UpdateProgress(QuestConditionType::UseItem, item->data->itemName, 1);
}

bool Quickbar::ApplyConsumableEffects(const ItemPtr& item, Body& body, int slotIndex)
{
    const std::string& name = item->data->itemName;
    const ItemConfig* config = ConfigOf(*item);
    if (!config) {
        Log::Info("✅ 使用 {}（无配置效果）", name);
        return true;
    }
    if (IsBlank(config->modifiers)) {
        Log::Info("✅ 使用 {}（无属性效果）", name);
        return true;
    }
    const std::vector<ParsedModifier> modifiers = CharacterDataEx::ParseModifiers(config->modifiers);
    const bool meatFood = IsMeat(*item) && IsTimedFood(modifiers);
    // Checked again because a use may have waited for the hero's turn, and other meat may have
    // filled the hero since `CanUseConsumable` ran.
    if (meatFood && body.MeatFoodBuffCount() >= MaxSatiety(body)) {
        Log::Info("❌ 饱腹感已满（{}/{}），无法使用 {}", body.MeatFoodBuffCount(), MaxSatiety(body), name);
        OnSlotMessage(slotIndex, "已饱腹，无法使用肉类");
        return false;
    }

    const Ref<Character> character = body.character();
    // Round counts in the order they first appeared, with what lasts that long.
    std::vector<int> statOrder, healOrder;
    std::map<int, std::string> statTexts;
    std::map<int, float> healSums;
    // Instant healing and permanent changes act at once, while timed entries are gathered by round
    // count. An entry with duration 0 that is not instant healing matches no branch.
    for (const ParsedModifier& entry : modifiers) {
        if (entry.IsInstantHealth) {
            if (character)
                character->RecoverHealth(entry.Add, true, &body);
            Log::Info("✅ 即时恢复生命: +{}", ToText(entry.Add));
        } else if (entry.IsHealPerRound && entry.Duration >= 1) {
            if (!healSums.contains(entry.Duration))
                healOrder.push_back(entry.Duration);
            healSums[entry.Duration] += entry.Add;
        } else if (entry.Duration >= 1) {
            if (!statTexts.contains(entry.Duration))
                statOrder.push_back(entry.Duration);
            statTexts[entry.Duration] += Format("{0}:+{1},", entry.Property, entry.Add);
        } else if (entry.Duration < 0 && character) {
            // A negative duration means permanent: the change goes straight into the character's
            // data, with no buff to end it.
            CharacterDataEx::ApplyModifiers(character->data, "food_" + name + "_perm",
                                            Format("{0}:+{1}", entry.Property, entry.Add), 1, true);
            Log::Info("✅ 永久效果: {}+{}", ToText(entry.Property), ToText(entry.Add));
            character->TriggerHealthChanged();
        }
    }
    // Rounds that only heal join after those with stats, and rounds already listed are skipped, so
    // each round count gets exactly one buff.
    for (int rounds : healOrder)
        if (!statTexts.contains(rounds))
            statOrder.push_back(rounds);
    // Take A +4 for 3 rounds, B +1 for 2, and healing of 5 and 2 for 3 rounds. The order is 3, 2:
    // the first buff carries "A:+4" and heals 7 per round, the second carries "B:+1" and heals
    // nothing.
    for (int rounds : statOrder) {
        // Looking up a missing round count gives an empty text here and 0 for the healing below.
        // The text ends in a comma that must go, but `pop_back` on an empty string is undefined,
        // hence the check.
        std::string stats = statTexts[rounds];
        if (!stats.empty())
            stats.pop_back();
        const float heal = healSums[rounds];
        const Ref<FoodBuff> buff = Node::Create("FoodBuff_" + name, body.GetNode())->Add<FoodBuff>();
        buff->OnInit(&body, BuffID::食物增益, static_cast<float>(rounds), 0);
        buff->SetupFoodEffect(name, stats, true, IsMeat(*item));
        if (heal > 0)
            buff->SetHealPerRound(heal);
        Log::Info("✅ 食物Buff: {}，每回合回复{}，持续{}回合", stats, ToText(heal), rounds);
    }
    // Counted anew now that the buffs exist, so the notice comes with the very use that fills the
    // hero. The use itself still succeeds.
    if (meatFood && body.MeatFoodBuffCount() >= MaxSatiety(body))
        OnSlotMessage(slotIndex, "已饱腹");
    Log::Info("✅ 使用 {}，效果：{}", name, config->modifiers);
    return true;
}

void Quickbar::OnInventoryItemRemoved(const ItemPtr& item)
{
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
        if (slots[slot] && slots[slot] == item)
            SetSlot(slot, nullptr);
}

void Quickbar::OnInventoryItemChanged(const ItemPtr& item)
{
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
        if (slots[slot] && slots[slot] == item)
            OnSlotChanged(slot, item);
}

QuickbarData Quickbar::Export() const
{
    QuickbarData data;
    const ItemList& items = sourceInventory->items;
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        // An empty slot and a stack that is no longer in the inventory both become -1. A slot
        // holding the third stack is saved as 2, so the list must have the same order when
        // `Import` reads it.
        const auto found = slots[slot] ? std::ranges::find(items, slots[slot]) : items.end();
        data.itemIndices[slot] = found == items.end() ? -1 : static_cast<int>(found - items.begin());
    }
    return data;
}

void Quickbar::Import(const QuickbarData* data)
{
    if (!data)
        return;
    const ItemList& items = sourceInventory->items;
    // Takes the shorter length, so data with fewer or more slots than the quickbar can be read.
    const int count = std::min(SLOT_COUNT, static_cast<int>(data->itemIndices.size()));
    for (int slot = 0; slot < count; ++slot) {
        const int index = data->itemIndices[slot];
        // A skipped entry leaves its slot as it was and does not clear it, so `Import` expects an
        // empty quickbar.
        if (index < 0 || index >= static_cast<int>(items.size()))
            continue;
        // Bypasses `SetSlot`: the stack comes from the inventory's own list, and no check for
        // duplicates is made.
        slots[slot] = items[index];
        OnSlotChanged(slot, slots[slot]);
    }
}

} // namespace ringpath::game
