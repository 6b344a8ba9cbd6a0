#pragma once

#include "KorvaltCore.Game/Core/CoreBehaviour.h"
#include "KorvaltCore.Plugins/Enums.h"
#include "Scene/SceneObject.h"

namespace KorvaltCore::Game {

/// The base of the small behaviours that content drops onto objects, so that they move or lay themselves out.
class TinyBehaviour : public CoreBehaviour {};

/// A behaviour that acts in the step of the frame that content chooses; with none chosen it never does.
class TinyBehaviourUpdate : public TinyBehaviour {
public:
    void Describe(Fields& fields) override;

protected:
    virtual void UpdateSelf(float dt) = 0;

private:
    void Update() override { UpdateIn(Tools::UpdateMethod::Update); }
    void LateUpdate() override { UpdateIn(Tools::UpdateMethod::LateUpdate); }
    void FixedUpdate() override { UpdateIn(Tools::UpdateMethod::FixedUpdate); }
    void UpdateIn(Tools::UpdateMethod step);

    Tools::UpdateMethod _updateMethod = Tools::UpdateMethod::None;
    bool _independentUpdate = false; // in unscaled time
};

/// A behaviour that lays out its children when it is validated.
class TinyBehaviourArrange : public TinyBehaviour {
protected:
    void ValidateInternal(bool animate) override = 0;
};

}
