/*
 * Shows fading copies of sprites in two ways. An emitter owns a ring of renderers, leaves one
 * behind at each interval and ages them all in its frame update. A shared service keeps fixed
 * slots instead: an order fills a free slot, and the frame update delays, animates and then frees
 * it. The service and the parent for copies left in the world are held in the store and made again
 * when found empty.
 */
#include "framework/motion/SpriteParticle.h"

#include "engine/core/Store.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "framework/component/ComponentsPackage.h"
#include "framework/rays/OtherToolTransforms.h"

namespace ringpath::framework {

RINGPATH_REGISTER(SpriteParticle)
RINGPATH_REGISTER(SpriteParticleOnce)

namespace {

struct Roots {
    Ref<Node> spriteParticleWorld;
    Ref<SpriteParticleOnce> once;
};

Roots& Shared()
{
    return Store::Get<Roots>();
}

} // namespace

Ref<Node> SpriteParticle::worldRoot()
{
    Ref<Node>& root = Shared().spriteParticleWorld;
    if (!root)
        root = Node::Create("SpriteParticleWorldRoot");
    return root;
}

void SpriteParticle::Init(SpriteParticleDataModule dataModule)
{
    // Moved in first, since everything below reads `module`; the parameter is spent after this.
    module = std::move(dataModule);
    simulateCountdown = Countdown(module.interval);
    simulateIndex = 0;
    rendererPool.clear();
    for (int i = 0; i < module.poolSize; ++i) {
        const Ref<Node> unit = Node::Create("rendererUnit" + std::to_string(i), GetNode());
        const Ref<SpriteRenderer> renderer = unit->Add<SpriteRenderer>();
        renderer->material = module.renderMaterial;
        renderer->color = module.startColor;
        unit->SetActive(false);
        rendererPool.push_back(renderer);
    }
    timer.assign(module.poolSize, std::numeric_limits<float>::lowest());
}

void SpriteParticle::SimulateNextUnit(Vector3 position, float offsetTime)
{
    // Before `Init`, or with a `poolSize` of 0, there is nothing to index, and the modulo at the
    // end would divide by zero.
    if (rendererPool.empty())
        return;
    const Ref<SpriteRenderer> renderer = rendererPool[simulateIndex];
    const Ref<Node> unit = renderer->GetNode();
    renderer->color = module.startColor;
    if (const Ref<SpriteRenderer> own = components()->mSpriteRenderer()) {
        renderer->sprite = own->sprite;
        renderer->flipX = own->flipX;
    }
    // A copy from an earlier turn may still hang under the world root. It returns to the emitter
    // first, so that the local scale set below is relative to the emitter's size.
    unit->SetParent(GetNode());
    OtherTool::ResetToLocalDefaultTransform(*unit);
    unit->SetPosition(position);
    unit->SetLocalScale(Vector3(1 + module.extendSizeScale));
    unit->SetRotation(GetNode()->Rotation());
    if (module.worldSpace)
        unit->SetParent(worldRoot());
    // Read after the last change of parent, because a local scale depends on the parent.
    // `OnUpdate` multiplies the scale curve onto this value.
    startScale = unit->LocalScale();
    unit->SetActive(true);
    timer[simulateIndex] = Time::Now() + offsetTime;
    // The ring takes the oldest copy next, even while it is still showing.
    simulateIndex = (simulateIndex + 1) % module.poolSize;
}

void SpriteParticle::OnUpdate()
{
    // The countdown is asked before `isPlaying`, so it goes on being flushed while stopped. The
    // copy is left before the loop below, which therefore gives it its first alpha in the same
    // frame. The small z step keeps it off the emitter's own depth.
    if (simulateCountdown.IfCountdownOverThenFlushWithIntervalMode() && isPlaying)
        SimulateNextUnit(GetNode()->Position() + module.startPositionOffset + Vector3(0, 0, 0.001f));
    for (std::size_t i = 0; i < rendererPool.size(); ++i) {
        const Ref<SpriteRenderer>& renderer = rendererPool[i];
        if (!renderer || !renderer->GetNode()->IsActiveSelf())
            continue;
        const float age = Time::Now() - timer[i];
        if (age >= module.lifeTime) {
            renderer->GetNode()->SetActive(false);
            continue;
        }
        // With a `lifeTime` of 2, an age of 0.5 gives 0.25.
        const float t = age / module.lifeTime;
        renderer->color = renderer->color.WithAlpha(module.alphaFunction(t));
        if (module.scaleFunction)
            renderer->GetNode()->SetLocalScale(startScale * module.scaleFunction(t));
    }
}

void SpriteParticle::OnDestroy()
{
    // Copies under the world root are not this node's children, so they go by hand.
    for (const Ref<SpriteRenderer>& renderer : rendererPool)
        if (renderer)
            renderer->GetNode()->Destroy();
}

Ref<SpriteParticleOnce> SpriteParticleOnce::singleton()
{
    Ref<SpriteParticleOnce>& once = Shared().once;
    if (!once) {
        once = Node::Create("Sprite Particle Once")->Add<SpriteParticleOnce>();
        // The slots have no nodes until this runs, and both `Add` and `OnUpdate` use them
        // unchecked.
        once->Build();
    }
    return once;
}

void SpriteParticleOnce::Build()
{
    for (int i = 0; i < poolSize; ++i) {
        Slot& slot = slots[i];
        slot.unit = Node::Create("rendererUnit" + std::to_string(i), GetNode());
        // Two nodes per slot: the outer one stands on the pivot and takes the scale, while the
        // inner one carries the sprite at an offset from it.
        const Ref<Node> sprite = Node::Create("sprite", slot.unit);
        slot.renderer = sprite->Add<SpriteRenderer>();
        slot.unit->SetActive(false);
    }
}

void SpriteParticleOnce::Add(SpriteParticleOnceDataModule dataModule)
{
    if (dataModule.orderTime < 0)
        dataModule.orderTime = Time::Now();
    // A slot is free when it holds no module. Whether its node is active says nothing, as a
    // delayed copy is hidden too.
    const auto free = std::ranges::find_if(slots, [](const Slot& slot) { return !slot.module; });
    if (free == slots.end() || !dataModule.renderer)
        return;
    Slot& slot = *free;
    const Ref<Node> source = dataModule.renderer->GetNode();
    slot.renderer->color = dataModule.startColor;
    slot.unit->SetPosition(source->Position() + dataModule.startPositionOffset + dataModule.ancherOffset);
    slot.sourceScale = source->Scale();
    slot.unit->SetLocalScale(slot.sourceScale * (1 + dataModule.extendSizeScale));
    slot.unit->SetRotation(source->Rotation());
    // Set once the outer node has its place, scale and turn, which would otherwise carry the
    // sprite along. With the source at x = 5 and an `ancherOffset` of 1, the pivot is at 6 and the
    // sprite at 5; halving the scale later brings the sprite to 5.5 while the pivot stays.
    slot.renderer->GetNode()->SetPosition(slot.unit->Position() - dataModule.ancherOffset);
    slot.renderer->sprite = dataModule.renderer->sprite;
    if (dataModule.renderMaterial)
        slot.renderer->material = dataModule.renderMaterial;
    // Last, because the lines above still read `dataModule`, and because this marks the slot as
    // taken.
    slot.module = std::move(dataModule);
}

void SpriteParticleOnce::OnUpdate()
{
    const float now = Time::Now();
    for (Slot& slot : slots)
        Animate(slot, now);
}

void SpriteParticleOnce::Animate(Slot& slot, float now)
{
    if (!slot.module) {
        slot.unit->SetActive(false);
        return;
    }
    const SpriteParticleOnceDataModule& module = *slot.module;
    // Ordered at 10 with a delay of 0.5 and a life of 2, a copy is hidden until 10.5, half through
    // its life at 11.5 and freed after 12.5.
    const float start = module.orderTime + module.delayTime;
    if (now - start > module.lifeTime) {
        // This also ends the object that `module` refers to, so nothing may read it between here
        // and the return.
        slot.module.reset();
        slot.unit->SetActive(false);
        return;
    }
    slot.unit->SetActive(now >= start);
    if (now < start)
        return;
    // A copy without a life is shown once, at its end.
    const float t = module.lifeTime > 0 ? (now - start) / module.lifeTime : 1;
    if (module.alphaFunction)
        slot.renderer->color = slot.renderer->color.WithAlpha(module.alphaFunction(t));
    if (module.scaleFunction) {
        // A source destroyed meanwhile is not read again: its last scale serves.
        if (module.renderer)
            slot.sourceScale = module.renderer->GetNode()->Scale();
        // The scale follows the source while it exists, though the position does not: a source
        // scale of 2, an extension of 0.5 and a curve value of 0.5 give 1.5.
        slot.unit->SetLocalScale(slot.sourceScale * (1 + module.extendSizeScale) * module.scaleFunction(t));
    }
}

} // namespace ringpath::framework
