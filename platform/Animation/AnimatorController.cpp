/*
 * Loads the description of an animator's states and turns the names in it into indexes, so that
 * playing needs no text lookups. Once the fields are read, parameters are numbered first, then
 * each layer's states and transitions are resolved. Motions and channels are numbered across the
 * whole controller, and an animator sizes its own arrays by those numbers. A name that does not
 * resolve, a motion without a clip or a malformed condition throws a data error.
 */
#include "Animation/AnimatorController.h"

#include "Animation/Animator.h"
#include "Core/Fields.h"

#include <sstream>

CONTENT_TYPE(AnimatorController);

void AnimatorController::Motion::Describe(Fields& fields) {
    fields("clip", clip);
    fields("by", by);
    fields("range", range);
}

void AnimatorController::State::Describe(Fields& fields) {
    fields("name", name);
    fields("clip", clip);
    fields("blend", blend);
    fields("speed", speed);
    // The animator's end and wrap tests count on progress that never runs backwards.
    fields.Require(speed >= 0, "speed must not be negative");
    fields("next", next);
    fields("fade", fade);
}

void AnimatorController::Transition::Describe(Fields& fields) {
    fields("from", from);
    fields("to", to);
    fields("when", when);
    fields("reset", reset);
    fields("fade", fade);
}

void AnimatorController::Layer::Describe(Fields& fields) {
    fields("weight", weight);
    fields("states", states);
    // The first state is the one a layer starts in, so there must be one.
    fields.Require(!states.empty(), "a layer needs a state");
    fields("transitions", transitions);
}

void AnimatorController::Describe(Fields& fields) {
    fields("parameters", _parameterTypes);
    fields("layers", _layers);
}

void AnimatorController::OnLoaded() {
    // Follows the map's order, which is also what the lookup by name counts in, so both give a
    // parameter the same index.
    for (const auto& [name, type] : _parameterTypes) {
        _parameters.push_back({Animator::StringToHash(name), type});
    }
    for (Layer& layer : _layers) {
        for (State& state : layer.states) {
            Resolve(state, layer);
        }
        for (Transition& transition : layer.transitions) {
            Resolve(transition, layer);
        }
    }
}

void AnimatorController::Resolve(State& state, const Layer& layer) {
    if (state.clip) {
        // Put in front with no parameter, the state's own clip is the base that the other motions
        // cover.
        state.blend.insert(state.blend.begin(), {.clip = state.clip});
    }
    state.nextState = state.next.empty() ? None : layer.IndexOf(state.next);
    for (Motion& motion : state.blend) {
        if (!motion.clip) {
            throw DataError(fmt::format("a blend of the state \"{}\" has no clip", state.name));
        }
        // The count runs on across states and layers, so each motion has its own blend slot in the
        // animator.
        motion.index = _motionCount++;
        motion.parameter = motion.by.empty() ? None : IndexOf(motion.by);
        for (const AnimationClip::Track& track : motion.clip->tracks()) {
            const auto known = std::ranges::find(_channels, track.channel);
            // Clips that move the same property of the same joint share a channel. For a new one,
            // the distance to the end is the index it gets from the push below, so it must be
            // taken before the list grows.
            motion.channels.push_back(static_cast<int>(known - _channels.begin()));
            if (known == _channels.end()) {
                _channels.push_back(track.channel);
            }
        }
    }
}

// The indexes are appended in written order, and states are looked up only within the transition's
// own layer.
void AnimatorController::Resolve(Transition& transition, const Layer& layer) const {
    for (const std::string& state : transition.from) {
        transition.fromStates.push_back(layer.IndexOf(state));
    }
    transition.toState = layer.IndexOf(transition.to);
    for (const std::string& condition : transition.when) {
        transition.conditions.push_back(ParseCondition(condition));
    }
    for (const std::string& parameter : transition.reset) {
        transition.resetParameters.push_back(IndexOf(parameter));
    }
}

AnimatorController::Condition AnimatorController::ParseCondition(const std::string& text) const {
    // The position found here is cast to the enum, so the two orders must stay the same.
    static constexpr std::array<std::string_view, 6> Signs{"==", "!=", "<", "<=", ">", ">="}; // as in Comparison

    // Without a space it is a flag: "Walking" holds when the value is not 0, by the condition's
    // defaults, and "!Walking" when it is 0.
    if (text.find(' ') == std::string::npos) {
        return text.starts_with('!') ? Condition{IndexOf(text.substr(1)), Comparison::Equal} : Condition{IndexOf(text)};
    }
    std::istringstream words(text);
    std::string parameter;
    std::string sign;
    float value = 0;
    // Reading must stop exactly at the end of the text, so "Speed > 0.1x" is refused, and so is a
    // trailing space.
    const bool isWhole = words >> parameter >> sign >> value && words.eof();
    const auto* known = std::ranges::find(Signs, sign);
    if (!isWhole || known == Signs.end()) {
        throw DataError(fmt::format("\"{}\" is not a condition such as \"Speed > 0.1\"", text));
    }
    return {IndexOf(parameter), static_cast<Comparison>(known - Signs.begin()), value};
}

// Counts steps through the sorted map, which is slow for a map but happens only while loading.
int AnimatorController::IndexOf(const std::string& parameter) const {
    const auto found = _parameterTypes.find(parameter);
    if (found == _parameterTypes.end()) {
        throw DataError(fmt::format("there is no parameter \"{}\"", parameter));
    }
    return static_cast<int>(std::distance(_parameterTypes.begin(), found));
}

int AnimatorController::Layer::IndexOf(std::string_view state) const {
    // If two states share a name, the first one is found.
    const auto found = std::ranges::find(states, state, &State::name);
    if (found == states.end()) {
        throw DataError(fmt::format("there is no state \"{}\"", state));
    }
    return static_cast<int>(found - states.begin());
}

bool AnimatorController::Condition::Holds(std::span<const float> values) const {
    // Values of all parameter types are held as floats, so a flag is 0 or 1 and equality is exact,
    // with no tolerance.
    const float actual = values[parameter];
    switch (comparison) {
    case Comparison::Equal:
        return actual == value;
    case Comparison::NotEqual:
        return actual != value;
    case Comparison::Less:
        return actual < value;
    case Comparison::LessOrEqual:
        return actual <= value;
    case Comparison::Greater:
        return actual > value;
    case Comparison::GreaterOrEqual:
        return actual >= value;
    }
    return false;
}
