/*
 * Offers a product to the registered handlers in list order and stops at the first that agrees, so
 * an earlier handler takes precedence. Null entries are skipped, and `onComplete` is left to the
 * chosen handler.
 */
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/ProductsAcceptController.h"

#include "KorvaltCore.IdleArcade/LevelItems/Products/ProductView.h"

namespace KorvaltCore::IdleArcade {

bool ProductsAcceptController::TryAccept(IProductAcceptor* acceptor, ProductView* product,
                                         const Callback<>& onComplete) {
    for (IProductAcceptHandler* handler : productAcceptHandlers) {
        if (handler && handler->CanAcceptProduct(acceptor, product)) {
            handler->AcceptProduct(acceptor, product, onComplete);
            return true;
        }
    }
    Log::Error("Can't find acceptor for product {}", product->id());
    return false;
}

}
