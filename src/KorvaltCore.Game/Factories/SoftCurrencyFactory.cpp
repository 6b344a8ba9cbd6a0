/*
 * Copies the requested template under one common parent. Create uses the request up, so SetOnce
 * must come before each call.
 */
#include "KorvaltCore.Game/Factories/SoftCurrencyFactory.h"

namespace KorvaltCore::Game {

void SoftCurrencyFactory::Inject(Injector& inject) {
    inject(container);
    inject(requestProvider);
}

void SoftCurrencyFactory::Construct() {
    _parent = container->CreateObject("SC")->transform();
}

SoftCurrencyView* SoftCurrencyFactory::Create() {
    return container->Instantiate(requestProvider->GetOnce(true), _parent);
}

}
