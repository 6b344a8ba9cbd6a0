/*
 * Puts enabled lights and volumes on the lists of `Graphics`, which reads the last one, so
 * enabling one again brings it to the front and disabling it brings back the one before.
 */
#include "Rendering/Light.h"

#include "Rendering/Graphics.h"
#include "Scene/Transform.h"

CONTENT_TYPE(Light);
CONTENT_TYPE(PostProcessVolume);

Vector3 Lighting::ShadowOffset(float height) const {
    constexpr float LeastDrop = 0.26f;
    // Keeps a level or rising sun from dividing by zero. With x 0.9 and y -0.1, a height of 1
    // gives about 3.5 in x instead of 9.
    const float drop = std::max(-direction.y, LeastDrop);
    return Vector3(direction.x / drop, -1, direction.z / drop) * height;
}

void Light::Describe(Fields& fields) {
    fields("color", color);
    fields("skyColor", skyColor);
    fields("groundColor", groundColor);
    fields("shadows", shadows);
}

Lighting Light::lighting() const {
    return {transform()->forward(), color, skyColor, groundColor, shadows};
}

void Light::OnEnable() {
    App::Get<Graphics>()._lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(App::Get<Graphics>()._lights, this);
}

void PostProcessVolume::Describe(Fields& fields) {
    fields("saturation", saturation);
    fields("exposure", exposure);
}

void PostProcessVolume::OnEnable() {
    App::Get<Graphics>()._volumes.push_back(this);
}

void PostProcessVolume::OnDisable() {
    std::erase(App::Get<Graphics>()._volumes, this);
}
