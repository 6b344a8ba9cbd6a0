#pragma once

#include "KorvaltCore.Game/Views/CoreView.h"
#include "KorvaltCore.IdleArcade/Module.h"

namespace KorvaltCore::IdleArcade {

class DropAllController;

/// Makes the player drop everything on walking into its trigger.
class DropAllTrigger final : public CoreView {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

private:
    Ref<DropAllController> dropAllController;
};

}
