#pragma once

#include "KorvaltCore.Game/Core/CoreBehaviour.h"

namespace KorvaltCore::Game {

class IView : public Interface {};

/// A visible component, with the signal hub of the container that injects it.
class CoreView : public Implements<InjCoreBehaviour, IView> {
public:
    void Inject(Injector& inject) override { inject(hub); }

    Ref<SignalHub> hub;
};

}
