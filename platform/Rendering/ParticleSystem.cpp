/*
 * Emits particles and draws them as meshes or as sprites that face the camera. Each frame ages the
 * particles, removes the expired ones and then emits new ones. A particle keeps only its starting
 * values and its age; drawing and bounds both work out its position from these. Emitting and
 * playing are separate states: emission ends first, and the system goes on playing until its
 * particles, and the systems below it, are done.
 */
#include "Rendering/ParticleSystem.h"

#include "Core/App.h"
#include "Core/Time.h"
#include "Rendering/Camera.h"
#include "Rendering/DrawQueue.h"
#include "Scene/SceneObject.h"
#include "Scene/Transform.h"

CONTENT_TYPE(ParticleSystem);

namespace {

constexpr int MaxParticles = 1000;
/// Over shapes, sprites and text.
constexpr int SpriteOrder = 3;

/// Gives every play of an effect a look of its own, without drawing on the game's generator.
struct ParticleSeeds {
    std::uint64_t last = 0;
};

/// Where one particle starts, and which way it leaves.
Ray PickStart(const EmissionShape& shape, RandomGenerator& random) {
    const Vector3 half = shape.scale / 2.0f;
    switch (shape.kind) {
    case EmissionShape::Kind::Sphere: {
        const Vector3 point = random.InsideUnitSphere();
        // The direction comes from the point before scaling, so a flattened shape still emits to
        // all sides.
        return {point * half, Math::Normalized(point)};
    }
    case EmissionShape::Kind::Cone: {
        const Vector2 point = random.InsideUnitCircle();
        const Vector3 level(point.x, 0, point.y);
        // The lean grows from the middle to the rim. At an angle of 45 the middle goes straight
        // up, a point halfway out leans by about 27 degrees, and the rim by the full 45.
        return {level * half, Math::Normalized(Vectors::Up + level * std::tan(shape.angle * Math::Deg2Rad))};
    }
    case EmissionShape::Kind::Ring: {
        const Vector3 out = Math::Euler(0, random.Range(0.0f, 360.0f), 0) * Vectors::Forward;
        return {out * half, out};
    }
    case EmissionShape::Kind::Box:
        break;
    }
    const Vector3 point{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    return {point * half, Math::Normalized(point)};
}

}

void FieldCodec<ParticleValue>::Read(ParticleValue& value, const Source& source) {
    // Clears the old value first, or a range would outlive being replaced by a constant.
    value = {};
    if (source.data.Is(Data::Kind::List)) {
        PlainField::Read(value.range.emplace(), source);
    } else {
        PlainField::Read(value.constant, source);
    }
}

Data FieldCodec<ParticleValue>::Write(const ParticleValue& value) {
    return value.range ? ToData(*value.range) : Data(value.constant);
}

void EmissionShape::Describe(Fields& fields) {
    fields("kind", kind);
    fields("position", position);
    fields("scale", scale);
    fields("angle", angle);
}

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("playOnAwake", playOnAwake);
    fields("loop", loop);
    fields("duration", duration);
    fields("burst", burst);
    fields("rate", rate);
    fields("shape", shape);
    fields("startLifetime", startLifetime);
    fields("startSpeed", startSpeed);
    fields("startSize", startSize);
    fields("spin", spin);
    fields("startColor", startColor);
    fields("colors", colors);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("sizeOverLifetime", sizeOverLifetime);
    fields("alphaOverLifetime", alphaOverLifetime);
    fields("mesh", mesh);
    fields("sprite", sprite);
    // `Emit` wraps the time of a loop by its duration, which cannot be done with 0.
    fields.Require(!loop || duration > 0, "a loop needs a duration");
}

// Disabled systems are passed over, and one that is still emitting carries on without a restart.
void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        if (system->isActiveAndEnabled()) {
            system->Begin();
        }
    }
}

// Only emission ends here. Living particles run their course, and `LateUpdate` then reports the
// stop.
void ParticleSystem::Stop(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        system->_emitting = false;
    }
}

void ParticleSystem::Submit(DrawQueue& queue) const {
    if (_particles.empty() || (!mesh && !sprite)) {
        return;
    }
    const Matrix4& toWorld = transform()->localToWorld();
    // A mesh takes precedence over a sprite, and the list is opened only when sprites will be
    // drawn.
    DrawList2D* list = mesh ? nullptr : &queue.AddWorld({.order = SpriteOrder});
    for (const Particle& particle : _particles) {
        // Stays below 1, as `LateUpdate` removes a particle that reaches its lifetime, and
        // `AddParticle` admits none with a lifetime of 0.
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * sizeOverLifetime.Evaluate(life);
        const float angle = particle.angle + particle.spin * particle.age;
        const Color shown = particle.color * color() * Color{.a = alphaOverLifetime.Evaluate(life)};
        if (list) {
            // Sprites take their place and scale from the system but their rotation from the
            // camera, while meshes below turn with the system.
            list->SetTransform(Math::Compose(transform()->TransformPoint(PositionOf(particle)),
                                             queue.camera->transform()->rotation() * Math::Euler(0, 0, angle),
                                             transform()->lossyScale() * size));
            list->AddSprite({Vector2(-0.5f), Vector2(1)}, *sprite, shown);
        } else {
            const Matrix4 local =
                Math::Compose(PositionOf(particle), Math::AngleAxis(angle, particle.axis), Vector3(size));
            queue.AddMesh({.mesh = mesh, .material = material(), .matrix = toWorld * local, .color = shown});
        }
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake) {
        Begin();
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // Drops everything at once, without invoking `onStopped`.
    _particles.clear();
    _playing = _emitting = false;
}

void ParticleSystem::LateUpdate() {
    const float deltaTime = Time::deltaTime();
    if (!_playing || deltaTime <= 0) {
        return;
    }
    // Ageing comes before emission, so new particles are first drawn at age 0, right where they
    // start.
    for (Particle& particle : _particles) {
        particle.age += deltaTime;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_emitting) {
        Emit(deltaTime);
    }
    InvalidateBounds();

    if (!_emitting && _particles.empty() && !AnyOtherPlaying(*sceneObject())) {
        // Cleared before the event, so that a listener may call `Play` without having it undone.
        _playing = false;
        onStopped.Invoke();
    }
}

Bounds ParticleSystem::CalculateBounds() const {
    Bounds local;
    for (const Particle& particle : _particles) {
        local.Encapsulate(Bounds{PositionOf(particle), Vector3(particle.size)});
    }
    return local.Transformed(transform()->localToWorld());
}

// Asked every frame while this system waits for the rest of its family, so it walks the tree rather than gathering.
bool ParticleSystem::AnyOtherPlaying(const SceneObject& object) const {
    for (const std::unique_ptr<Component>& component : object.components()) {
        if (const auto* other = dynamic_cast<const ParticleSystem*>(component.get());
            other && other != this && other->_playing) {
            return true;
        }
    }
    // The search only goes down the tree: a parent waits for its children, but a child does not
    // wait for its parent. An inactive child is skipped with all that lies below it.
    const Transform& node = *object.transform();
    for (int i = 0; i < node.childCount(); ++i) {
        if (const SceneObject& child = *node.GetChild(i)->sceneObject(); child.activeSelf() && AnyOtherPlaying(child)) {
            return true;
        }
    }
    return false;
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    return withChildren ? GetComponentsInChildren<ParticleSystem>() : std::vector{this};
}

void ParticleSystem::Begin() {
    if (!_emitting) {
        _playing = _emitting = true;
        _roundTime = 0;
        // The first `Emit` pays out the burst, even with a duration of 0. Particles left from an
        // earlier play live on beside the new ones.
        _owed = float(burst);
        _random = RandomGenerator(++App::Get<ParticleSeeds>().last);
    }
}

void ParticleSystem::Emit(float deltaTime) {
    // The last frame of a single play counts only the time left: at 0.95 of a duration of 1, a
    // frame of 0.1 adds 0.05 worth of particles.
    _owed += rate * (loop ? deltaTime : std::min(deltaTime, duration - _roundTime));
    _roundTime += deltaTime;
    if (_roundTime >= duration) {
        _emitting = loop;
        if (loop) {
            // The overshoot carries into the next round, which keeps the loop's rhythm independent
            // of the frame rate.
            _roundTime = Math::Repeat(_roundTime, duration);
            _owed += float(burst);
        }
    }
    const int due = std::min(Math::FloorToInt(_owed), MaxParticles - particleCount());
    // The fraction is carried over: at a rate of 25, frames of 0.1 owe 2.5 and then 3, and so emit
    // 2 and 3. Whole particles above the limit are dropped, not owed.
    _owed -= std::floor(_owed);
    for (int i = 0; i < due; ++i) {
        AddParticle();
    }
}

void ParticleSystem::AddParticle() {
    const Ray start = PickStart(shape, _random);
    const int colorCount = static_cast<int>(colors.size());
    const Particle particle{.origin = shape.position + start.origin,
                            .velocity = start.direction * startSpeed.Pick(_random),
                            .axis = _random.OnUnitSphere(),
                            .lifetime = startLifetime.Pick(_random),
                            .size = startSize.Pick(_random),
                            .angle = spin.range || spin.constant != 0 ? _random.Range(0.0f, 360.0f) : 0,
                            .spin = spin.Pick(_random) * (_random.Value() < 0.5f ? -1.0f : 1.0f),
                            .color = colorCount > 0 ? startColor * colors[_random.Range(0, colorCount)] : startColor};
    // A lifetime of 0 would be divided by when drawing.
    if (particle.lifetime > 0) {
        _particles.push_back(particle);
    }
}

Vector3 ParticleSystem::PositionOf(const Particle& particle) const {
    const float age = particle.age;
    // The exact path under gravity and a drag in proportion to speed.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    // Without drag, an age of 1 gives 1 for coasting and 0.5 for falling; a drag of 1 lowers them
    // to about 0.63 and 0.37. The separate case for no drag avoids dividing by 0.
    const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
    return particle.origin + particle.velocity * coasted + Vectors::Down * (gravity * fallen);
}
