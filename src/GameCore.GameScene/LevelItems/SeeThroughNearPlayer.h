#pragma once

#include "GameCore.GameScene/Module.h"
#include "Physics/Collider.h"
#include "Rendering/Renderer.h"
#include "Scene/Component.h"

namespace GameCore::GameScene {

/// Turns tall things see-through while the player stands in its sensor, where they would stand between the camera and
/// the character, such as a door frame seen from the street side. They fade back once the player has gone.
///
///     "SeeThroughNearPlayer": { "_sensor": "@Inside:BoxCollider", "_renderers": ["@:MeshRenderer"], "_alpha": 0.3 }
class SeeThroughNearPlayer final : public Component {
public:
    void Describe(Fields& fields) override;

    bool seeThrough() const { return _inside > 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSensorEnter(const Collider* other);
    void OnSensorExit(const Collider* other);
    void FadeTo(float alpha, float seconds);
    void SetAlpha(float alpha);

    Ref<Collider> _sensor;
    std::vector<Ref<Renderer>> _renderers;
    float _alpha = 0.3f;
    float _duration = 0.25f;

    int _inside = 0; // the player's colliders in the sensor
    float _current = 1;
};

}
