/*
 * Carries out reactions by looking up each call by name at the moment the event is invoked. The
 * lookup reuses the components' own Describe: an OfferFinder passes over their fields and catches
 * the action offered under the wanted name.
 */
#include "Scene/AuthoredEvent.h"

#include "Core/Fields.h"
#include "Core/Log.h"
#include "Scene/SceneObject.h"

namespace {

/// Looks through what components offer for one name.
class OfferFinder final : public Fields {
public:
    explicit OfferFinder(std::string_view name) : _name(name) {}

    void Offer(std::string_view name, const Action& action) override {
        // The first offer wins, so of two components that offer the same name, the earlier one in
        // the object's list answers.
        if (name == _name && !found) {
            found = action;
        }
    }

    Action found;

private:
    void Visit(std::string_view, void*, const Type&) override {}

    std::string_view _name;
};

Action FindCall(SceneObject& target, std::string_view call) {
    // These two come before any component's offer of the same name. The action refers to the
    // target, so it must not outlive it.
    if (call == "Activate" || call == "Deactivate") {
        return [&target, active = call == "Activate"] { target.SetActive(active); };
    }
    OfferFinder finder(call);
    for (const auto& component : target.components()) {
        component->Describe(finder);
    }
    return finder.found;
}

}

void AuthoredEvent::Reaction::Describe(Fields& fields) {
    fields("target", target);
    fields("call", call);
    fields.Require(target && !call.empty(), "a reaction needs a target and a call");
}

void AuthoredEvent::Describe(Fields& fields) {
    fields("reactions", reactions);
}

void AuthoredEvent::Invoke() const {
    for (const Reaction& reaction : reactions) {
        if (!reaction.target) {
            continue;
        }
        if (const Action call = FindCall(*reaction.target, reaction.call)) {
            call();
        } else {
            Log::Error("Nothing on \"{}\" offers \"{}\".", reaction.target->path(), reaction.call);
        }
    }
}

CONTENT_TYPE(StartEvent);

void StartEvent::Describe(Fields& fields) {
    fields("onStart", onStart);
}
