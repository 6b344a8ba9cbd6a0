#pragma once

#include "Core/Math.h"
#include "Scene/Component.h"

enum class LightShadows { None, Hard, Soft };

/// The sun, and the light that the sky and the ground add to it.
struct Lighting {
    Vector3 direction{0.33f, -0.85f, 0.41f};
    Color color{0.27f, 0.28f, 0.21f};
    Color skyColor{0.78f, 0.76f, 0.82f};
    Color groundColor{0.78f, 0.71f, 0.69f};
    LightShadows shadows = LightShadows::Soft;

    /// From a point at that height to its shadow on the ground. A low sun casts no longer shadows than one at 15
    /// degrees.
    Vector3 ShadowOffset(float height) const;
};

/// Lights the scene along its object's forward axis. The one enabled last counts; with none, the default `Lighting`
/// does.
///
///     { "name": "Sun", "rotation": [58, 39, 0], "components": { "Light": { "shadows": "Soft" } } }
///     light->shadows = LightShadows::None;
class Light final : public Component {
public:
    void Describe(Fields& fields) override;
    Lighting lighting() const;

    Color color = Lighting().color;
    Color skyColor = Lighting().skyColor;
    Color groundColor = Lighting().groundColor;
    LightShadows shadows = LightShadows::Soft;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Grades the colours of the scene's meshes while it is enabled.
class PostProcessVolume final : public Component {
public:
    void Describe(Fields& fields) override;

    float saturation = 1.08f;
    float exposure = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
};
