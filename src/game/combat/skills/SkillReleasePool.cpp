/*
 * Loads the release templates and hands out reused copies of them, set up for the kind of hit that
 * the caller wants. LoadPrefabs fills maps shared by the process, and the first Leap sizes one
 * ring per template from them, so loading must come first. The typed methods take a copy through
 * Leap, cast it to their class, pass it the record through Init and then start the strike or the
 * flight. A copy still in use when its turn comes round is ended and reused.
 */
#include "game/combat/skills/SkillReleasePool.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/skills/ArrowSkillRelease.h"
#include "game/combat/skills/BulletSkillRelease.h"
#include "game/config/PrefabLib.h"
#include "game/hub/GameContent.h"

#include <limits>
#include <map>

namespace ringpath::game {
namespace {

constexpr std::string_view libraryPath = "PrefabLibrary/skillReleases";

struct ReleaseTemplates {
    Ref<SkillReleasePool> singleton;
    std::map<SkillReleasePrefabName, Ref<Node>> prefabs;
    std::map<SkillReleasePrefabName, int> poolSize;
};

ReleaseTemplates& Shared()
{
    return Store::Get<ReleaseTemplates>();
}

/// Keeps each template that the library names after a member, by member. A name given twice stops the load.
void RecordTemplates(const Ref<PrefabLib>& library)
{
    if (!library) {
        Log::Error("[SkillReleasePool] 找不到技能释放库 {}", libraryPath);
        return;
    }
    // Gathered apart from the shared maps, so that a name given twice returns before anything
    // shared has changed.
    std::map<SkillReleasePrefabName, Ref<Node>> found;
    for (const PrefabLib::PrefabObject& entry : library->prefabs)
        if (const std::optional<SkillReleasePrefabName> name = ParseEnum<SkillReleasePrefabName>(entry.name))
            if (!found.emplace(*name, entry.prefab).second) {
                Log::Error("[SkillReleasePool] 技能释放库中 {} 重复", entry.name);
                return;
            }
    ReleaseTemplates& shared = Shared();
    for (const auto& [name, prefab] : found) {
        if (const Ref<SkillRelease> release = prefab->Get<SkillRelease>()) {
            shared.prefabs[name] = prefab;
            // At least one, so that the ring is not empty and the cursor's modulo in Leap has no
            // zero divisor: a poolMaxSize of 0 gives a ring of 1.
            shared.poolSize[name] = std::max(release->poolMaxSize, 1);
        } else {
            Log::Error("[SkillReleasePool] {} 的模板上没有 SkillRelease", name);
        }
    }
    for (const SkillReleasePrefabName name : EnumValues<SkillReleasePrefabName>())
        if (!shared.prefabs.contains(name))
            Log::Error("[SkillReleasePool] 技能释放库缺少 {}", name);
}

// Reads customSkillRelease as no choice made. An arrow asked for under that name becomes
// arrowSkillRelease, while fireballSkillRelease passes unchanged.
SkillReleasePrefabName OrDefault(SkillReleasePrefabName name, SkillReleasePrefabName fallback)
{
    return name == SkillReleasePrefabName::customSkillRelease ? fallback : name;
}

std::string NameOf(const Ref<Body>& body)
{
    return body ? body->BodyName() : "无";
}

} // namespace

RINGPATH_REGISTER(SkillReleasePool)

Ref<SkillReleasePool> SkillReleasePool::singleton()
{
    return Shared().singleton;
}

void SkillReleasePool::OnCreate()
{
    Shared().singleton = this;
    GameContent::battleContent().UOnEndBattle.Add(this, [this](GameContext&) { DownAll(); });
}

void SkillReleasePool::OnDestroy()
{
    // A newer pool may already have registered itself, and the older one must not clear that entry
    // when it goes.
    if (Shared().singleton == this)
        Shared().singleton = nullptr;
    if (_skillReleasePool)
        _skillReleasePool->Destroy();
}

Task SkillReleasePool::LoadPrefabs()
{
    RecordTemplates(Resources::Load<PrefabLib>(libraryPath));
    co_await NextFrame();
}

Ref<Node> SkillReleasePool::GetPrefabs(SkillReleasePrefabName name)
{
    const auto found = Shared().prefabs.find(name);
    return found == Shared().prefabs.end() ? nullptr : found->second;
}

Ref<Node> SkillReleasePool::skillReleasePoolRoot()
{
    if (!_skillReleasePool)
        _skillReleasePool = Node::Create("SkillRelease Pool Root");
    return _skillReleasePool;
}

Ref<SkillRelease> SkillReleasePool::Leap(SkillReleasePrefabName releaseName, float lifeTime, Ref<Node> parent)
{
    // Rings are sized once, at the first take, and indexed by the member's value. That works
    // because the members count from 0 without gaps: four members give the indices 0 to 3. A
    // template first recorded after this point keeps an empty ring, which the check below turns
    // into an error.
    if (!std::exchange(hasInit, true)) {
        const int kinds = static_cast<int>(EnumValues<SkillReleasePrefabName>().size());
        pool.resize(kinds);
        indexArray.assign(kinds, 0);
        for (const auto& [name, size] : Shared().poolSize)
            pool[static_cast<int>(name)].resize(size);
    }
    const Ref<Node> prefab = GetPrefabs(releaseName);
    const int kind = static_cast<int>(releaseName);
    if (!prefab || kind < 0 || kind >= static_cast<int>(pool.size()) || pool[kind].empty()) {
        Log::Error("[SkillReleasePool] 没有 {} 的模板", releaseName);
        return nullptr;
    }
    std::vector<Ref<SkillRelease>>& ring = pool[kind];
    int& cursor = indexArray[kind];
    Ref<SkillRelease>& slot = ring[cursor];
    if (!slot) {
        slot = Instantiate(prefab->Get<SkillRelease>(), skillReleasePoolRoot());
        slot->GetNode()->SetActive(false);
    }
    const Ref<SkillRelease> release = slot;
    // Ends a use that still runs on this copy before starting the new one, so with a ring of 8 the
    // ninth take cuts off the first if it has not finished.
    release->Leap(lifeTime);
    cursor = (cursor + 1) % static_cast<int>(ring.size());
    const Ref<Node> node = release->GetNode();
    node->SetActive(true);
    // Comes after the release's own Leap, which moves the node under the root and resets its local
    // transform; Keep::Local then carries that reset over to the parent given here.
    node->SetParent(parent ? parent : skillReleasePoolRoot(), Keep::Local);
    return release;
}

// Places not yet filled and copies not in use are skipped, so onDown does not run again for a use
// that has ended.
void SkillReleasePool::DownAll()
{
    for (const std::vector<Ref<SkillRelease>>& ring : pool)
        for (const Ref<SkillRelease>& release : ring)
            if (release && release->isLeap())
                release->Down();
}

Ref<TargetSkillRelease> SkillReleasePool::ReleaseTargetSkillRelease(const CustomSkillReleaseData& data,
                                                                    Ref<Node> target, bool 瞄准敌人中心)
{
    const Ref<SkillRelease> taken =
        Leap(OrDefault(data.skillReleasePrefabName, SkillReleasePrefabName::targetSkillRelease), data.lifeTime);
    const Ref<TargetSkillRelease> release = taken.As<TargetSkillRelease>();
    // Passes when nothing was taken, which Leap has already logged, and fails when the copy taken
    // is not a TargetSkillRelease.
    Require(release.WasSet() || !taken, "the template of a target release must carry a TargetSkillRelease");
    if (!release)
        return nullptr;
    release->Init(data);
    // Init comes first because the strike happens inside AttackBody. Without a target the release
    // is still returned and runs out its lifetime; the log tells a destroyed target from one that
    // was never set.
    if (target)
        release->AttackBody(target, 瞄准敌人中心);
    else
        Log::Info(" {} 攻击目标为空: {}", NameOf(data.fromBody), target.WasSet() ? "已销毁" : "无");
    return release;
}

Ref<ArrowSkillRelease> SkillReleasePool::ReleaseArrowSkillRelease(const CustomSkillReleaseData& data, Ref<Node> target,
                                                                  bool 瞄准敌人中心, float flightDuration,
                                                                  float arcHeight)
{
    const Ref<ArrowSkillRelease> arrow =
        Leap(OrDefault(data.skillReleasePrefabName, SkillReleasePrefabName::arrowSkillRelease), data.lifeTime)
            .As<ArrowSkillRelease>();
    if (!arrow) {
        Log::Error("[SkillReleasePool] 无法创建ArrowSkillRelease，检查预制体配置");
        return nullptr;
    }
    // Set before LaunchToTarget, so that the flight starts with this shot's values and not those
    // left from the copy's last use.
    arrow->flightDuration = flightDuration;
    arrow->arcHeight = arcHeight;
    arrow->Init(data);
    if (target)
        arrow->LaunchToTarget(target, 瞄准敌人中心, nullptr);
    else
        Log::Info(" {} 箭矢攻击目标为空", NameOf(data.fromBody));
    return arrow;
}

void SkillReleasePool::SimpleTargetAttack(Ref<Body> damageFrom, Ref<Skill> fromSkill, Ref<Body> targetBody,
                                          float damage, int depth, GraphicEffectName, float armorPenetration)
{
    if (!damageFrom || !targetBody)
        return;
    CustomSkillReleaseData record;
    record.skillReleasePrefabName = SkillReleasePrefabName::targetSkillRelease;
    record.damage = damage;
    record.camp = damageFrom->Camp();
    record.fromBody = damageFrom;
    record.fromCharacter = damageFrom->character();
    record.fromSkill = fromSkill;
    record.depth = depth;
    // The strike lands within the call, so this short life only decides how soon the copy is
    // switched off.
    record.lifeTime = 0.1f;
    record.triggerInterval = std::numeric_limits<float>::max();
    record.worldPosition = targetBody->gravityCenterPosition();
    record.scale = Vector3(static_cast<float>(damageFrom->GetBodyScale));
    record.armorPenetration = armorPenetration;
    ReleaseTargetSkillRelease(record, targetBody->GetNode(), true);
}

Ref<CustomSkillRelease> SkillReleasePool::ReleaseCustomSkillRelease(const CustomSkillReleaseData& data,
                                                                    const BoxTriggerData& boxTriggerData)
{
    const Ref<CustomSkillRelease> release = ReleaseCustomSkillRelease(data);
    if (!release)
        return nullptr;
    const Ref<Node> node = release->GetNode();
    // A box is looked for first and a sphere only when there is none; a template with neither is
    // returned with its volume untouched.
    if (const Ref<BoxCollider> box = node->GetInChildren<BoxCollider>(Search::IncludeInactive)) {
        box->size = boxTriggerData.size;
        box->center = boxTriggerData.offset;
    } else if (const Ref<SphereCollider> sphere = node->GetInChildren<SphereCollider>(Search::IncludeInactive)) {
        // For a sphere only size.x counts, and as the radius: a size of 2 gives a sphere 4 across,
        // where a box would be 2 wide.
        sphere->radius = boxTriggerData.size.x;
        sphere->center = boxTriggerData.offset;
    }
    return release;
}

// Uses the name in the record as it stands, without OrDefault, so customSkillRelease here means
// that very template. None when the copy taken is of another class.
Ref<CustomSkillRelease> SkillReleasePool::ReleaseCustomSkillRelease(const CustomSkillReleaseData& data)
{
    const Ref<CustomSkillRelease> release = Leap(data.skillReleasePrefabName, data.lifeTime).As<CustomSkillRelease>();
    if (release)
        release->Init(data);
    return release;
}

Ref<CustomSkillRelease>
SkillReleasePool::SimpleCustomSkillRelease(float damage, Vector3 worldPosition, int camp, float lifeTime,
                                           Ref<Body> fromBody, Ref<Skill> fromSkill, Vector3 releaseScale,
                                           Callback<void(Ref<Body>, Ref<SkillRelease>)> effectFuncOnAttackEnemy,
                                           float triggerInterval, int depth)
{
    CustomSkillReleaseData record;
    record.skillReleasePrefabName = SkillReleasePrefabName::customSkillRelease;
    record.damage = damage;
    record.worldPosition = worldPosition;
    record.camp = camp;
    record.lifeTime = lifeTime;
    record.fromBody = fromBody;
    record.fromCharacter = fromBody ? fromBody->character() : nullptr;
    record.fromSkill = fromSkill;
    record.scale = releaseScale;
    record.effectFuncOnAttackEnemy = std::move(effectFuncOnAttackEnemy);
    record.triggerInterval = triggerInterval;
    record.depth = depth;
    // The default volume, offset 0 and size 1, replaces whatever an earlier use left on the copy.
    return ReleaseCustomSkillRelease(record, BoxTriggerData{});
}

Ref<BulletSkillRelease> SkillReleasePool::ReleaseBulletSkillRelease(const CustomSkillReleaseData& data,
                                                                    Vector3 velocity, float speed, int bulletPierce,
                                                                    bool canMove)
{
    const Ref<BulletSkillRelease> bullet =
        Leap(OrDefault(data.skillReleasePrefabName, SkillReleasePrefabName::targetSkillRelease), data.lifeTime)
            .As<BulletSkillRelease>();
    if (!bullet)
        return nullptr;
    bullet->Init(data);
    bullet->InitMovement(velocity, speed, bulletPierce, canMove);
    return bullet;
}

} // namespace ringpath::game
