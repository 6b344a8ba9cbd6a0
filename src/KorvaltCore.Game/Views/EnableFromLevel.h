#pragma once

#include "KorvaltCore.Game/SaveProperties/SaveKeys.h"
#include "Scene/SceneObject.h"

namespace KorvaltCore::Game {

/// Switches its object off at the start of every level before a given one.
class EnableFromLevel final : public Component, public Injectable {
public:
    void Describe(Fields& fields) override { fields("_fromLevel", _fromLevel); }
    void Inject(Injector& inject) override { inject(levelNum); }

private:
    void Start() override;

    Ref<LevelNumSaveProperty> levelNum;

    int _fromLevel = 0;
};

}
