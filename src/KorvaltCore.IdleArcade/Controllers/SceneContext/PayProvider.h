#pragma once

#include "KorvaltCore.IdleArcade/Module.h"

namespace KorvaltCore::IdleArcade {

/// Says what a visitor pays.
class IPayProvider : public Interface {
public:
    virtual int GetPayment(int modifier) = 0;
};

/// Takes the payment from the formula in the module's settings.
class DefaultPayProvider final : public Implements<Service, IPayProvider> {
public:
    int GetPayment(int modifier) override;
};

}
