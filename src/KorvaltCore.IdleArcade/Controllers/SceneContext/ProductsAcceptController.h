#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.IdleArcade/Module.h"

namespace KorvaltCore::IdleArcade {

class ProductView;

/// Marks something that can receive a product.
class IProductAcceptor : public Interface {};

class IProductAcceptHandler : public Interface {
public:
    virtual bool CanAcceptProduct(IProductAcceptor* acceptor, ProductView* product) = 0;
    virtual void AcceptProduct(IProductAcceptor* acceptor, ProductView* product, const Callback<>& onComplete) = 0;
};

/// Finds who hands a product over to an acceptor.
class ProductsAcceptController final : public ControllerInternal {
public:
    /// False, with an error, if no handler can.
    bool TryAccept(IProductAcceptor* acceptor, ProductView* product, const Callback<>& onComplete = {});

    /// Handlers add themselves.
    std::vector<Ref<IProductAcceptHandler>> productAcceptHandlers;
};

}
