#pragma once

#include "Animation/AnimationClip.h"
#include "Core/Ref.h"

/// Says which clips an `Animator` plays when: parameters, and layers of states with transitions between them. The
/// content folder's README gives the format.
///
///     { "type": "AnimatorController", "parameters": { "Wave": "Trigger" }, "layers": [ {
///         "states": [ { "name": "Idle", "clip": "Animations/Idle" },
///                     { "name": "Wave", "clip": "Animations/Wave", "next": "Idle" } ],
///         "transitions": [ { "to": "Wave", "when": ["Wave"] } ] } ] }
class AnimatorController final : public Asset {
public:
    void Describe(Fields& fields) override;

protected:
    void OnLoaded() override;

private:
    friend class Animator;

    enum class ParameterType { Float, Int, Bool, Trigger };
    enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };
    static constexpr int None = -1;
    static constexpr float DefaultFade = 0.15f;

    // In each of these, the written fields come first, and then what their names resolve to.

    struct Motion {
        Ref<AnimationClip> clip;
        std::string by;
        Vector2 range{0, 1};

        int parameter = None;
        /// Its place among all the controller's motions.
        int index = 0;
        /// For each of the clip's tracks.
        std::vector<int> channels;

        void Describe(Fields& fields);
        Ref<AnimationClip>& shorthand() { return clip; }
    };

    struct State {
        std::string name;
        Ref<AnimationClip> clip;
        /// The clip, if there is one, becomes the first of these.
        std::vector<Motion> blend;
        float speed = 1;
        std::string next;
        float fade = DefaultFade;

        int nextState = None;

        void Describe(Fields& fields);
    };

    struct Condition {
        int parameter = None;
        Comparison comparison = Comparison::NotEqual;
        float value = 0;

        bool Holds(std::span<const float> values) const;
    };

    struct Transition {
        std::vector<std::string> from;
        std::string to;
        std::vector<std::string> when;
        std::vector<std::string> reset;
        float fade = DefaultFade;

        std::vector<int> fromStates;
        int toState = None;
        std::vector<Condition> conditions;
        std::vector<int> resetParameters;

        void Describe(Fields& fields);
    };

    struct Layer {
        float weight = 1;
        std::vector<State> states;
        std::vector<Transition> transitions;

        int IndexOf(std::string_view state) const;
        void Describe(Fields& fields);
    };

    struct Parameter {
        int hash = 0;
        ParameterType type = ParameterType::Float;
    };

    void Resolve(State& state, const Layer& layer);
    void Resolve(Transition& transition, const Layer& layer) const;
    Condition ParseCondition(const std::string& text) const;
    int IndexOf(const std::string& parameter) const;

    std::map<std::string, ParameterType> _parameterTypes;
    std::vector<Layer> _layers;

    std::vector<Parameter> _parameters;
    std::vector<AnimationChannel> _channels;
    int _motionCount = 0;
};
