#pragma once

#include "KorvaltCore.Game/Models/CoreModel.h"
#include "Scene/SceneObject.h"

namespace KorvaltCore::Game {

class FlyingBunchIconsAnimationArea;

/// One burst of icons on its way across the screen. It lives until its last icon is gone.
class FlyingBunchIconsAnimationModel final : public CoreModel {
public:
    /// The last icon of the list has arrived; others may still be flying.
    static constexpr unsigned Complete = 1;
    static constexpr unsigned ItemComplete = 2;

    Ref<FlyingBunchIconsAnimationArea> area;
    int amount = 0;
    Vector3 start;
    Vector3 end;
    std::vector<Ref<SceneObject>> items;
};

using FlyingBunchIconsAnimationModelPtr = std::shared_ptr<FlyingBunchIconsAnimationModel>;

}
