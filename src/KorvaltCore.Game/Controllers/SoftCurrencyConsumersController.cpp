/*
 * Keeps a list of consumers without duplicates and, on each pick signal, credits the money's
 * capacity to the consumer that the signal names.
 */
#include "KorvaltCore.Game/Controllers/SoftCurrencyConsumersController.h"

#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/Views/SoftCurrencyConsumer.h"

namespace KorvaltCore::Game {

void SoftCurrencyConsumersController::Construct() {
    hub->Get<KCSgnl::SoftCurrencySignals::Pick>().On(this, &SoftCurrencyConsumersController::OnPick);
}

void SoftCurrencyConsumersController::Add(SoftCurrencyConsumer* consumer) {
    if (std::ranges::count(_consumers, Ref(consumer))) {
        Log::Error("Already has this user {}", consumer->name());
        return;
    }
    _consumers.emplace_back(consumer);
}

void SoftCurrencyConsumersController::Remove(SoftCurrencyConsumer* consumer) {
    std::erase(_consumers, consumer);
}

void SoftCurrencyConsumersController::OnPick(SoftCurrencyView* view, SoftCurrencyConsumer* consumer) {
    // The list is not consulted here, so a consumer that was not added is paid as well.
    consumer->AddCurrency(view->capacity());
}

}
