/*
 * Simulates particles and draws each as a sprite on the screen. While a system plays, an update
 * ages and moves the living particles, drops the dead and then emits new ones, from bursts and
 * from the steady rate. Playing, pausing and stopping only set flags on the active systems of the
 * subtree, and the next update acts on them. Particles are placed relative to the node, and the
 * way to the screen adds what the node has moved if they are to stay behind.
 */
#include "engine/render/world/ParticleSystem.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/world/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace ringpath::engine {
namespace {

// A lower bound for the round, because a looping round of no length would never use up the time in
// `EmitOver`.
constexpr float shortestRound = 0.01f;

struct SoftDot {
    Ref<Sprite> sprite = Sprite::FromPixels(Shape{.radius = 32, .blur = 10}.Rasterize({64, 64}, {64, 64}));
};

float Pick(Vector2 range)
{
    return Rng::Cosmetic().Range(range.x, range.y);
}

template <class T>
T ValueAt(const std::vector<T>& keys, float share, T otherwise)
{
    if (keys.empty())
        return otherwise;
    // Three keys and a share of 0.75 give position 1.5, halfway between the second and the third.
    // At a share of 1 the next index would be past the end, so it is held at the last key.
    const float position = Clamp01(share) * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(position);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], position - std::floor(position));
}

template <class Visit>
void ForEachSystem(const Node& top, Visit visit)
{
    top.VisitTree(Search::ActiveOnly, [&](const Node& node) {
        for (const auto& component : node.ComponentSpan())
            if (component->Is<ParticleSystem>())
                visit(static_cast<ParticleSystem&>(*component));
        return true;
    });
}

} // namespace

RINGPATH_REGISTER(ParticleSystem)

void ParticleSystem::Play()
{
    ForEachSystem(*GetNode(), [](ParticleSystem& system) {
        // The exchange ends a pause and tells whether there was one, so a paused system keeps its
        // round time and the others start from zero. Particles still alive stay in either case.
        if (!std::exchange(system.isPaused, false))
            system.BeginRound();
    });
}

void ParticleSystem::Pause()
{
    // A system that is already paused does not count as playing, so the old flag has to be kept or
    // a second call would undo the pause.
    ForEachSystem(*GetNode(), [](ParticleSystem& system) { system.isPaused |= system.IsPlaying(); });
}

void ParticleSystem::Stop()
{
    ForEachSystem(*GetNode(), [](ParticleSystem& system) { system.isEmitting = system.isPaused = false; });
}

void ParticleSystem::Emit(int count)
{
    // What does not fit under `maxParticles` is dropped and not made up for later. A count of zero
    // or less emits nothing.
    for (int left = std::min(count, maxParticles - ParticleCount()); left > 0; --left) {
        const Vector2 heading = Affine::Turn(direction + Pick({-spread, spread})).yAxis;
        const Vector2 half{-0.5f, 0.5f};
        particles.push_back({.birthplace = GetNode()->Position(),
                             .position = area * Vector3{Pick(half), Pick(half), Pick(half)},
                             .velocity = Vector3(heading * Pick(speed), 0),
                             .lifetime = Pick(lifetime),
                             .size = Pick(size),
                             .angle = Pick(angle),
                             .spin = Pick(spin)});
    }
}

bool ParticleSystem::IsOnScreen() const
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return false;
    const WorldView view = WorldView::Of(*camera).For(*this);
    const auto isSeen = [&](const Particle& each) { return Screen::Area().Contains(ScreenPositionOf(each, view)); };
    return Screen::Area().Contains(view.ToScreen(GetNode()->Position())) || std::ranges::any_of(particles, isSeen);
}

void ParticleSystem::OnLoaded()
{
    Require(duration >= shortestRound, "a particle system's duration must be at least 0.01");
    for (const Burst& burst : bursts)
        Require(burst.time >= 0 && burst.time < duration, "a burst must come before the duration is over");
}

void ParticleSystem::OnEnable()
{
    WorldRenderer::OnEnable();
    if (playOnEnable)
        BeginRound();
}

void ParticleSystem::OnDisable()
{
    WorldRenderer::OnDisable();
    isEmitting = isPaused = false;
    Clear();
}

void ParticleSystem::OnUpdate()
{
    if (!IsPlaying())
        return;
    const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // Exponential decay makes the drag independent of the frame rate: the factors of two half
    // steps multiply to that of one whole step.
    const float keptSpeed = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed - Vector3(0, gravity * seconds, 0);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Done before emitting, so that the dead make room under `maxParticles` for new particles.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    EmitOver(seconds);
}

void ParticleSystem::BeginRound()
{
    isEmitting = true;
    roundTime = 0;
}

void ParticleSystem::EmitOver(float seconds)
{
    const float roundLength = std::max(duration, shortestRound);
    // Splits the time where a round ends, so that a long frame can span several rounds. With a
    // duration of 1 and a round time of 0.9, a frame of 0.3 seconds takes a step of 0.1 and, if it
    // loops, one of 0.2.
    while (isEmitting && seconds > 0) {
        const float left = std::max(0.0f, roundLength - roundTime);
        const float step = std::min(seconds, left);
        // The start of the step is included and its end is not, so a burst right between two steps
        // belongs to the later one.
        for (const Burst& burst : bursts)
            if (burst.time >= roundTime && burst.time < roundTime + step)
                Emit(burst.count);
        owed += rate * step;
        // A rate of 30 over 0.05 seconds earns 1.5 particles: one is emitted now and the half is
        // carried over.
        Emit(FloorToInt(owed));
        owed -= std::floor(owed);

        seconds -= step;
        roundTime += step;
        if (step == left) {
            roundTime = 0;
            isEmitting = loop;
        }
    }
}

Vector2 ParticleSystem::ScreenPositionOf(const Particle& particle, const WorldView& view) const
{
    const Node& node = *GetNode();
    const Vector2 carried = view.ToScreen(node.PointToWorld(particle.position));
    // Adding the birthplace less the node's present place cancels what the node has moved since
    // the birth. The 0 makes it a direction, so the view's own offset is not added a second time.
    return worldSpace ? carried + Vector2(view.unturned * Vector4(particle.birthplace - node.Position(), 0)) : carried;
}

void ParticleSystem::Draw(DrawList& list, const WorldView& view) const
{
    if (particles.empty())
        return;
    const Sprite& picture = sprite ? *sprite : *Store::Get<SoftDot>().sprite;
    // Makes the picture one unit wide, so that a particle's size is its width and the height
    // follows in proportion.
    const float scale = view.PlaneOf(*GetNode()).Scale() / picture.Bounds().width;
    for (const Particle& particle : particles) {
        const float share = particle.age / particle.lifetime;
        const float width = particle.size * ValueAt(sizeOverLife, share, 1.0f);
        Tint tint = view.tint;
        tint.color = tint.color * ValueAt(colorOverLife, share, Color::white);
        picture.Draw(list, Affine::At(ScreenPositionOf(particle, view), width * scale) * Affine::Turn(particle.angle),
                     tint);
    }
}

} // namespace ringpath::engine
