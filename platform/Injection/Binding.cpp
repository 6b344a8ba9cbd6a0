/*
 * Decides whether a binding fits a request, by contract, id and consumer.
 */
#include "Injection/Binding.h"

bool Binding::Names(const TypeQuery& contract) const {
    return contracts.empty() ? concrete == &contract : std::ranges::find(contracts, &contract) != contracts.end();
}

bool Binding::Answers(const TypeQuery& contract, std::string_view wantedId, Object* consumer) const {
    const bool fits = answersToAnyBase ? contract.cast(instance) != nullptr : Names(contract);
    // A request without an id passes over bindings that have one.
    return fits && id == wantedId && (!onlyConsumer || onlyConsumer->cast(consumer));
}
