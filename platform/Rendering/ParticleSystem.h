#pragma once

#include "Core/Curve.h"
#include "Core/Event.h"
#include "Core/Random.h"
#include "Rendering/Mesh.h"
#include "Rendering/Renderer.h"
#include "Rendering/Sprite.h"

/// A number drawn anew for each particle. Content writes one number, or the least and the greatest.
struct ParticleValue {
    float constant = 0;
    /// While set, it is used in place of the constant.
    std::optional<Vector2> range;

    float Pick(RandomGenerator& random) const { return range ? random.Range(range->x, range->y) : constant; }
};

template <>
struct FieldCodec<ParticleValue> {
    static void Read(ParticleValue& value, const Source& source);
    static Data Write(const ParticleValue& value);
};

/// Where particles start, in the system's own space, and which way they leave.
struct EmissionShape {
    enum class Kind {
        /// Anywhere inside, outwards.
        Sphere,
        /// From a level disc, upwards, spread by `angle`.
        Cone,
        /// From a level circle, outwards.
        Ring,
        /// Anywhere inside, away from its middle.
        Box,
    };

    Kind kind = Kind::Sphere;
    Vector3 position;
    /// The size of the box, or the diameters of the round kinds.
    Vector3 scale{0.2f};
    float angle = 25;

    void Describe(Fields& fields);
};

/// Emits and draws short-lived particles: small lit meshes, or sprites that face the camera. They move and scale with
/// the object. It starts afresh whenever it is activated, and first emits in that frame's late update or the next, so
/// whoever spawns it can still change its colour, size and shape.
///
///     "ParticleSystem": { "mesh": "Models/Effects/Ball", "burst": 12, "startSpeed": [1, 2], "startSize": 0.4 }
///     system->onStopped.Add(this, &Effect::ReturnToPool);
///     system->Play();
class ParticleSystem final : public Renderer {
public:
    void Describe(Fields& fields) override;

    /// Starts emitting, unless it already is.
    void Play(bool withChildren = true);
    /// Stops emitting; the particles live out their lives.
    void Stop(bool withChildren = true);

    /// From `Play` until it has stopped emitting and its last particle is gone.
    bool isPlaying() const { return _playing; }
    int particleCount() const { return static_cast<int>(_particles.size()); }

    void Submit(DrawQueue& queue) const override;

    /// It has finished, and so have the systems below it. Deactivating it does not count.
    Event<> onStopped;

    bool playOnAwake = true;
    bool loop = false;
    /// How long one round of emitting lasts.
    float duration = 0;
    /// Particles at the start of each round, and a second during it.
    int burst = 0;
    float rate = 0;
    EmissionShape shape;

    ParticleValue startLifetime{1};
    ParticleValue startSpeed{1};
    ParticleValue startSize{0.2f};
    /// Degrees a second, either way round.
    ParticleValue spin;
    Color startColor;
    /// Each particle's start colour is multiplied by one of these.
    std::vector<Color> colors;
    /// Metres a second squared, downwards.
    float gravity = 0;
    /// The rate at which the air slows a particle, a second.
    float drag = 0;
    /// Multipliers over a particle's life, from 0 to 1.
    Curve sizeOverLifetime{{{0, 1}}};
    Curve alphaOverLifetime{{{0, 1}}};

    Ref<Mesh> mesh;
    Ref<Sprite> sprite;

private:
    /// How a particle started; all else follows from its age.
    struct Particle {
        Vector3 origin;
        Vector3 velocity;
        Vector3 axis;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float angle = 0;
        float spin = 0;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    Bounds CalculateBounds() const override;

    std::vector<ParticleSystem*> Family(bool withChildren);
    /// Whether another system on the object or its active children is still playing.
    bool AnyOtherPlaying(const SceneObject& object) const;
    void Begin();
    void Emit(float deltaTime);
    void AddParticle();
    Vector3 PositionOf(const Particle& particle) const;

    std::vector<Particle> _particles;
    RandomGenerator _random;
    float _roundTime = 0;
    float _owed = 0; // particles due but not yet emitted
    bool _playing = false;
    bool _emitting = false;
};
