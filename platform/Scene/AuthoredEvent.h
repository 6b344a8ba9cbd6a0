#pragma once

#include "Core/Ref.h"
#include "Scene/Component.h"

#include <string>
#include <vector>

/// Reactions that content wires up. Each names a scene object and a call: "Activate", "Deactivate", or a name that one
/// of the object's components offers in its `Describe`.
///
///     fields("onStateSet", onStateSet); // "onStateSet": [{"target": "@Hint", "call": "Activate"}]
///     onStateSet.Invoke();
struct AuthoredEvent {
    struct Reaction {
        Ref<SceneObject> target;
        std::string call;

        void Describe(Fields& fields);
    };

    std::vector<Reaction> reactions;

    void Invoke() const;

    void Describe(Fields& fields);
    std::vector<Reaction>& shorthand() { return reactions; }
};

/// Runs the reactions that content gives it when its object first starts: how a scene sets itself going.
///
///     "StartEvent": { "onStart": [{"target": "@Loader", "call": "Load"}] }
class StartEvent final : public Component {
public:
    void Describe(Fields& fields) override;

    AuthoredEvent onStart;

private:
    void Start() override { onStart.Invoke(); }
};
