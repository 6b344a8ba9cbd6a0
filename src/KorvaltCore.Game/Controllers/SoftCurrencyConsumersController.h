#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"

namespace KorvaltCore::Game {

class SoftCurrencyConsumer;
class SoftCurrencyView;

/// Knows the scene's consumers, and pays each the money that it picks up.
class SoftCurrencyConsumersController final : public ControllerInternal {
public:
    void Construct() override;

    void Add(SoftCurrencyConsumer* consumer);
    void Remove(SoftCurrencyConsumer* consumer);
    const std::vector<Ref<SoftCurrencyConsumer>>& consumers() const { return _consumers; }

private:
    void OnPick(SoftCurrencyView* view, SoftCurrencyConsumer* consumer);

    std::vector<Ref<SoftCurrencyConsumer>> _consumers;
};

}
