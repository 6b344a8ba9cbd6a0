#pragma once

#include "KorvaltCore.Game/Views/UI/CoreUIView.h"

namespace KorvaltCore::Game {

class FlyingBunchIconsAnimationPresenter;

/// The part of the HUD in which a burst of flying icons plays, and what that burst looks like.
class FlyingBunchIconsAnimationArea final : public CoreUIView {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;
    void Construct() override;

    const std::string& id() const { return _id; }
    SceneObject* itemTemplate() const { return _itemTemplate; }
    Vector2 radiusMinMax() const { return _radiusMinMax; }
    /// Of one icon's flight, in seconds.
    Vector2 durationMinMax() const { return _durationMinMax; }

private:
    void OnDestroy() override;

    Ref<FlyingBunchIconsAnimationPresenter> presenter;

    std::string _id;
    Ref<SceneObject> _itemTemplate;
    Vector2 _radiusMinMax;
    Vector2 _durationMinMax;
};

}
