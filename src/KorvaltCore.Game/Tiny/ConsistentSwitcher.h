#pragma once

#include "KorvaltCore.Game/Tiny/TinyBehaviour.h"
#include "Rendering/Renderer.h"

namespace KorvaltCore::Game {

/// Lights its renderers in turn, with one dark step after the last.
class ConsistentSwitcher final : public TinyBehaviourUpdate {
public:
    void Describe(Fields& fields) override;
    void SetOn(int index);

private:
    void Start() override;
    void UpdateSelf(float dt) override;

    Ref<Material> _matOff;
    Ref<Material> _matOn;
    float _duration = 0;
    std::vector<Ref<Renderer>> _renderers;

    float _time = 0;
    int _index = 0;
};

}
