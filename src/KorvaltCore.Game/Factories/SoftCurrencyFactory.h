#pragma once

#include "KorvaltCore.Game/LevelItems/SoftCurrencyView.h"

namespace KorvaltCore::Game {

/// Holds the template that the factory is to copy next.
class SoftCurrencyFactoryRequestProvider final : public Service {
public:
    void SetOnce(SoftCurrencyView* viewTemplate) { _template = viewTemplate; }
    SoftCurrencyView* GetOnce(bool reset = true) { return reset ? std::exchange(_template, nullptr) : _template; }

private:
    Ref<SoftCurrencyView> _template;
};

/// Makes pick-ups that belong to no pool.
class SoftCurrencyFactory final : public Implements<Service, IFactory<SoftCurrencyView>> {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

    SoftCurrencyView* Create() override;

private:
    Ref<Container> container;
    Ref<SoftCurrencyFactoryRequestProvider> requestProvider;

    Ref<Transform> _parent;
};

}
