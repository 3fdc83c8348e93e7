/*
 * Builds the stat sheet as rich text for one body and writes it into four labels. Both Open
 * overloads end in RefreshInfo, which picks the remembered body or else the hero, reads its
 * character's data and assembles each section as a string before it changes a label. What is shown
 * widens with the body: totals for anyone, stat sources and equipment effects for the player's
 * side, the backpack for the hero alone. The static helpers turn stat kinds, source keys and
 * source values into the words of those lines.
 */
#include "game/combat/screens/CharacterInfoCanvas.h"

#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/render/text/RichText.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/config/PrefabManager.h"
#include "game/effects/EquipmentEffectManager.h"
#include "game/hero/Hero.h"
#include "game/hero/PlayerController.h"
#include "game/hub/GameContent.h"
#include "game/items/Inventory.h"

#include <cmath>
#include <utility>

namespace ringpath::game {
namespace {

/// The labels of the sources that effects, runes and talents key by name, tried in this order: a longer fragment
/// comes before the shorter one that it contains.
constexpr std::pair<std::string_view, std::string_view> sourceFragments[] = {
    {"GamblerCritDmg", "赌徒(暴伤)"},
    {"GamblerCritDmag", "赌徒(暴伤)"},
    {"GamblerCrit", "赌徒(暴击)"},
    {"GamblerAttack", "赌徒(攻击)"},
    {"GamblerDefense", "赌徒(防御)"},
    {"DoomEffect", "末日效果"},
    {"RageEffect", "狂怒效果"},
    {"RegenEffect", "再生效果"},
    {"LifeStealEffect", "吸血效果"},
    {"SplashEffect", "溅射效果"},
    {"ChargeEffect", "蓄力效果"},
    {"BattleAttackEffect", "战斗攻击"},
    {"BattleShieldEffect", "战斗护盾"},
    {"AtkToDefEffect", "攻转防"},
    {"DefToAtkEffect", "防转攻"},
    {"BowShootEffect", "弓箭效果"},
    {"SoulDrainRuneEffect", "噬魂符文"},
    {"Frenzy_", "狂暴"},
    {"Bloodthirst_", "嗜血"},
    {"Berserk_", "狂暴"},
    {"Charge_", "蓄力"},
    {"BattleAttack_", "战斗攻击"},
    {"Overweight", "超重"},
};

constexpr std::pair<PropertyType, std::string_view> propertyNames[] = {
    {PropertyType::MaxHealth, "最大生命"},
    {PropertyType::Attack, "攻击力"},
    {PropertyType::Crit, "暴击率"},
    {PropertyType::Defense, "防御力"},
    {PropertyType::AttackSpeed, "攻击速度"},
    {PropertyType::Thorns, "反伤"},
    {PropertyType::CritDamageRatio, "暴击伤害"},
    {PropertyType::Dodge, "闪避率"},
};

// Whether the text holds a character from U+4E00 to U+9FA5, the basic range of Chinese characters.
// It decodes first, because a single byte of UTF-8 can't be compared with a code point.
bool HasHan(std::string_view text)
{
    for (const char32_t character : Text::DecodeLenient(text))
        if (character >= U'\u4e00' && character <= U'\u9fa5')
            return true;
    return false;
}

Ref<Hero> TheHero()
{
    const Ref<PlayerController> player = GameContent::Context().playerCtrl;
    return player ? player->hero : nullptr;
}

void Write(const Ref<Label>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

} // namespace

RINGPATH_REGISTER(CharacterInfoCanvas)

Ref<CharacterInfoCanvas> CharacterInfoCanvas::Instance()
{
    return Loaded<CharacterInfoCanvas>();
}

void CharacterInfoCanvas::GetInstanceAsync(Callback<void(Ref<CharacterInfoCanvas>)> callback)
{
    GetSingleton<CharacterInfoCanvas>(std::move(callback));
}

void CharacterInfoCanvas::Open(Ref<Body> body, CanvasType type)
{
    // Stored first, because the Open below refreshes the sheet at once from this field.
    _targetBody = body;
    Open(type, false);
}

void CharacterInfoCanvas::Open(CanvasType type, bool isManagerCommand)
{
    BaseCanvas::Open(type, isManagerCommand);
    RefreshInfo();
}

void CharacterInfoCanvas::OnStart()
{
    BaseCanvas::OnStart();
    if (closeButton)
        closeButton->onClick.Add(this, [this] { Close(false); });
}

void CharacterInfoCanvas::OnDestroy()
{
    BaseCanvas::OnDestroy();
}

// Piecewise linear with falling returns: 0.9 percent a point up to 100 points, then 0.1, then
// 0.08, and a flat 99 beyond 200. The pieces meet at 90 and 95. For example, 50 points give 45,
// 125 give 92.5 and 175 give 97.
float CharacterInfoCanvas::DodgePercent(float dodge)
{
    if (dodge <= 0)
        return 0;
    if (dodge <= 100)
        return dodge * 0.9f;
    if (dodge <= 150)
        return 90 + (dodge - 100) / 50 * 5;
    if (dodge <= 200)
        return 95 + (dodge - 150) / 50 * 4;
    return 99;
}

std::string CharacterInfoCanvas::GetPropertyName(PropertyType prop)
{
    for (const auto& [type, name] : propertyNames)
        if (type == prop)
            return std::string(name);
    return fmt::format("{}", prop);
}

// The checks run from the most exact to the loosest: whole keys, the food prefix, known fragments,
// an item's key, a Chinese head and at last the key itself. The first match wins, so an item whose
// key holds a known fragment gets the fragment's label.
std::string CharacterInfoCanvas::GetSourceDisplayName(const std::string& sourceKey)
{
    if (sourceKey.empty())
        return "未知";
    if (sourceKey == "base")
        return "基础";
    if (sourceKey == "LevelBonus")
        return "等级加成";
    if (sourceKey.starts_with("food_")) {
        // Only the second part is used: food_apple_2 becomes 食物(apple), and a bare food_ leaves
        // the brackets empty.
        const std::vector<std::string> parts = Text::Split(sourceKey, "_");
        return "食物(" + (parts.size() > 1 ? parts[1] : std::string()) + ")";
    }
    for (const auto& [fragment, shown] : sourceFragments)
        if (sourceKey.find(fragment) != std::string::npos)
            return std::string(shown);
    if (const Ref<ItemData> item = PrefabManager::GetItemData(sourceKey))
        return item->itemName;
    // A key such as 铁剑_3 that matched nothing above is shown as 铁剑, without its suffix.
    if (const std::size_t underscore = sourceKey.find('_'); underscore != std::string::npos)
        if (const std::string_view head = std::string_view(sourceKey).substr(0, underscore); HasHan(head))
            return std::string(head);
    // The limit counts decoded characters, not bytes, because a cut in the middle of a multi-byte
    // character would leave broken text. A key of 15 characters keeps 12 and gains three dots.
    const std::u32string characters = Text::DecodeLenient(sourceKey);
    return characters.size() > 12 ? Text::Encode(std::u32string_view(characters).substr(0, 12)) + "..." : sourceKey;
}

// Parts too near zero are dropped, and a source with none left reads 0. The plus sign is part of
// the pattern, while a minus comes with the number: (5, 0.1, 0) gives "+5.0, +10%" and (0, -0.05,
// 0.2) gives "-5%, [天赋+20%]".
std::string CharacterInfoCanvas::FormatSourceValue(Vector3 v)
{
    std::vector<std::string> parts;
    if (std::abs(v.x) >= 0.01f)
        parts.push_back(Format(v.x > 0 ? "+{0:F1}" : "{0:F1}", v.x));
    if (std::abs(v.y) >= 0.001f)
        parts.push_back(Format(v.y > 0 ? "+{0:F0}%" : "{0:F0}%", v.y * 100));
    if (std::abs(v.z) >= 0.001f)
        parts.push_back(Format(v.z > 0 ? "[天赋+{0:F0}%]" : "[天赋{0:F0}%]", v.z * 100));
    return parts.empty() ? "0" : fmt::format("{}", fmt::join(parts, ", "));
}

void CharacterInfoCanvas::RefreshInfo()
{
    const Ref<Hero> hero = TheHero();
    const Ref<Body> heroBody = hero ? hero->selfBody : nullptr;
    const Ref<Body> body = _targetBody ? _targetBody : heroBody;
    const Ref<Character> character = body ? body->character() : nullptr;
    if (!character) {
        // The four labels are written here too, or the text of the last body shown would remain.
        Write(baseInfoText, "无角色数据");
        Write(modifierInfoText, "");
        Write(specialEffectText, "");
        Write(backpackInfoText, "");
        return;
    }
    const CharacterData& data = character->data;
    const bool isHero = heroBody && body == heroBody;
    const bool playerSide = isHero || body->Camp() == Character::PlayerCamp;

    std::string base;
    // The name is escaped because the labels read markup, and a tag inside a name would change how
    // the text around it looks.
    if (!isHero)
        base += Format("<color=#FF6B6B>【{0}】</color>\n\n", RichText::Escape(body->BodyName()));
    base += Format("生命值: {0:F0} / {1:F0}\n", data.Health(), data.MaxHealth());
    base += Format("攻击力: {0:F0}\n", data.Attack());
    base += Format("防御力: {0:F0}\n", data.Defense());
    base += Format("暴击率: {0:F1}%\n", data.Crit());
    base += Format("暴击伤害: {0:F1}x\n", data.CritDamageRatio());
    base += Format("攻击速度: {0:F0}\n", data.AttackSpeed());
    base += Format("闪避率: {0:F1}% ({1:F0}点)\n", DodgePercent(data.Dodge()), data.Dodge());
    base += Format("反伤: {0:F0}", data.Thorns());

    std::string modifiers;
    if (playerSide)
        for (const auto& [type, set] : data.attributes) {
            if (!set)
                continue;
            modifiers += Format("<color=#87CEEB>{0}</color> (总计: {1:F1})\n", GetPropertyName(type), set->Value());
            for (const auto& [key, source] : set->GetSources())
                modifiers += Format("  <color=#AAAAAA>· {0}: {1}</color>\n", GetSourceDisplayName(key),
                                    FormatSourceValue(source));
        }
    // No empty line between the sources and the effects below them.
    if (modifiers.ends_with('\n'))
        modifiers.pop_back();
    // The heading appears only when there is an effect, and each effect brings its own line break
    // in front, so the text doesn't end in an empty line.
    std::string special;
    if (playerSide)
        if (const std::vector<EffectValueInfo> effects = EquipmentEffectManager::GetEffectValues(body);
            !effects.empty()) {
            special = "<color=#FFD700>【特殊效果】</color>";
            for (const EffectValueInfo& effect : effects)
                special += Format("\n<color=#{0}>{1}: {2}</color>", effect.Color.ToHex(), effect.Name, effect.Value);
        }
    // Stays empty for other bodies, which clears the label when the sheet moves from the hero to
    // someone else.
    std::string backpack;
    if (isHero && hero->backpack) {
        const Inventory& bag = *hero->backpack;
        backpack = Format("背包格子: {0} / {1}\n", bag.UsedSlots(), bag.maxSlots);
        backpack += Format("背包重量: {0:F2} / {1:F1} kg{2}", bag.CurrentWeight(), bag.maxWeight,
                           bag.IsOverweight() ? " <color=#FF4444>(超重)</color>" : "");
    }
    Write(baseInfoText, base);
    Write(modifierInfoText, modifiers);
    Write(specialEffectText, special);
    Write(backpackInfoText, backpack);
}

} // namespace ringpath::game
