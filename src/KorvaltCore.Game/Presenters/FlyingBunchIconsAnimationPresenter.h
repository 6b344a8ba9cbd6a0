#pragma once

#include "KorvaltCore.Game/Controllers/FlyingBunchIconsAnimationController.h"
#include "KorvaltCore.Game/Presenters/Presenter.h"

namespace KorvaltCore::Game {

/// Starts bursts of flying icons in the areas that have registered with it.
class FlyingBunchIconsAnimationPresenter final : public Presenter {
public:
    void Inject(Injector& inject) override;

    /// Throws if the id is taken.
    void AddArea(FlyingBunchIconsAnimationArea* area);
    void RemoveArea(FlyingBunchIconsAnimationArea* area);
    /// Null if there is none.
    FlyingBunchIconsAnimationArea* GetArea(std::string_view id) const;

    /// The two points are world positions on the area's canvas. Throws if there is no such area.
    FlyingBunchIconsAnimationModelPtr Spawn(std::string_view id, int amount, Vector3 start, Vector3 end);

private:
    Ref<FlyingBunchIconsAnimationController> controller;

    std::map<std::string, Ref<FlyingBunchIconsAnimationArea>, std::less<>> _views;
};

}
