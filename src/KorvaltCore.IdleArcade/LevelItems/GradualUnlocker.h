#pragma once

#include "Injection/Container.h"
#include "KorvaltCore.Game/Views/CoreView.h"
#include "KorvaltCore.IdleArcade/Module.h"

namespace KorvaltCore::IdleArcade {

class GridGraphsController;

/// A world object that unlocks step by step, and starts before the scene's ordinary services.
class GradualUnlocker : public Implements<CoreView, IInitializable> {
public:
    void Inject(Injector& inject) override;
    void Construct() override { initializableManager->Add(this, InitializeOrder); }
    void Initialize() override {}

protected:
    Ref<GridGraphsController> gridGraphsController;

private:
    static constexpr int InitializeOrder = -10000;

    Ref<InitializableManager> initializableManager;
};

}
