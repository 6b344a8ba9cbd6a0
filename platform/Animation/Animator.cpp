/*
 * Plays a controller's states on the joints below an object. The first enabling, or the first use
 * of a parameter or layer, binds the joints and enters each layer's first state. Each frame then
 * starts all channels at neutral, and layer by layer takes at most one transition, advances the
 * playbacks and mixes their clips over the layers before. Triggers are cleared after the last
 * layer, and the finished pose is written to the joints. Values, blends and channels are plain
 * arrays that share their indexes with the controller's lists.
 */
#include "Animation/Animator.h"

#include "Core/App.h"
#include "Core/Fields.h"
#include "Core/Time.h"
#include "Scene/SceneObject.h"

CONTENT_TYPE(Animator);

namespace {

using Property = AnimationChannel::Property;

/// A blend follows a jump of its parameter over this long.
constexpr float BlendSeconds = 0.15f;

// Searches depth first, so a match deep below the first child wins over the second child itself.
// The root's own name is not tried.
Transform* FindJoint(const SceneObject& root, std::string_view name) {
    for (const auto& child : root.children()) {
        if (Transform* joint = child->name() == name ? child->transform() : FindJoint(*child, name)) {
            return joint;
        }
    }
    return nullptr;
}

}

void Animator::Describe(Fields& fields) {
    fields("controller", _controller);
}

void Animator::SetFloat(ParameterId id, float value) {
    if (float* parameter = FindParameter(id)) {
        *parameter = value;
    }
}

float Animator::GetFloat(ParameterId id) {
    const float* parameter = FindParameter(id);
    return parameter ? *parameter : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (LayerState* state = FindLayer(layer)) {
        state->weight = Math::Clamp01(weight);
    }
}

float Animator::GetLayerWeight(int layer) {
    const LayerState* state = FindLayer(layer);
    return state ? state->weight : 0;
}

std::string_view Animator::GetStateName(int layer) {
    const LayerState* state = FindLayer(layer);
    // There is always a last playback: binding enters one for each layer, and advancing removes
    // only those before a fully shown one. The view points into the controller's own text.
    return state ? _controller->_layers[layer].states[state->playbacks.back().state].name : std::string_view();
}

void Animator::OnEnable() {
    Bind();
    if (_controller) {
        _animating = App::Current().On(FramePhase::Animation).Add(this, &Animator::Animate);
    }
}

// Only the frame callback goes. Parameters, playbacks and rest poses stay, so enabling again
// carries on from the same place.
void Animator::OnDisable() {
    _animating.Dispose();
}

void Animator::Bind() {
    if (std::exchange(_isBound, true) || !_controller) {
        return;
    }
    // Both arrays must have their size before a state is entered, since entering reads the values
    // and sets the blends.
    _values.resize(_controller->_parameters.size());
    _blends.resize(_controller->_motionCount);
    for (const Controller::Layer& layer : _controller->_layers) {
        Enter(layer, _layers.emplace_back(layer.weight), 0, 0);
    }
    for (const AnimationChannel& channel : _controller->_channels) {
        // A joint that is not found still gets its entry, with a null joint, so that the indexes
        // go on matching the controller's channels.
        ChannelState& state = _channels.emplace_back(FindJoint(*sceneObject(), channel.joint));
        // Starting at neutral means that a joint is not written to until a clip moves it from
        // rest.
        state.shown = channel.neutral();
        if (state.joint) {
            state.rest = channel.property == Property::Scale ? state.joint->localScale() : state.joint->localPosition();
            state.restRotation = state.joint->localRotation();
        }
    }
}

float* Animator::FindParameter(ParameterId id) {
    Bind();
    if (!_controller) {
        return nullptr;
    }
    const auto& parameters = _controller->_parameters;
    if (const auto found = std::ranges::find(parameters, id.hash, &Controller::Parameter::hash);
        found != parameters.end()) {
        // The pointer stays good because the values are sized once, when binding.
        return &_values[found - parameters.begin()];
    }
    if (std::ranges::find(_warnedOf, id.hash) == _warnedOf.end()) {
        _warnedOf.push_back(id.hash);
        Log::Warning("The animator of {} has no parameter with the hash {}", sceneObject()->path(), id.hash);
    }
    return nullptr;
}

Animator::LayerState* Animator::FindLayer(int layer) {
    Bind();
    if (layer >= 0 && layer < std::ssize(_layers)) {
        return &_layers[layer];
    }
    Log::Warning("The animator of {} has no layer {}", sceneObject()->path(), layer);
    return nullptr;
}

void Animator::Animate() {
    const Controller& controller = *_controller;
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        // Nothing carries over from the last frame, so a channel that no playing clip moves goes
        // back to its rest pose.
        _channels[i].value = controller._channels[i].neutral();
    }
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        // The transition comes first, so a state entered now already moves in this frame. A layer
        // of weight 0 is still advanced and keeps its place, but is not mixed.
        TakeTransition(controller._layers[i], _layers[i]);
        Advance(controller._layers[i], _layers[i], Time::deltaTime());
        if (_layers[i].weight > 0) {
            Mix(controller._layers[i], _layers[i]);
        }
    }
    // Clearing waits until all layers have run, so one trigger can start transitions in several of
    // them, unless a transition resets it first.
    for (std::size_t i = 0; i < _values.size(); ++i) {
        if (controller._parameters[i].type == Controller::ParameterType::Trigger) {
            _values[i] = 0;
        }
    }
    ShowPose();
}

void Animator::TakeTransition(const Controller::Layer& layer, LayerState& state) {
    const Playback current = state.playbacks.back();
    const auto holds = [this](const Controller::Condition& condition) { return condition.Holds(_values); };
    // The first match in written order wins. A transition without conditions matches as soon as
    // its source state does.
    for (const Controller::Transition& transition : layer.transitions) {
        const auto& from = transition.fromStates;
        // With no source states listed, it leads out of any state but its own target, which would
        // otherwise restart every frame while the conditions hold. A state listed by name may lead
        // to itself.
        const bool leadsOut =
            from.empty() ? transition.toState != current.state : std::ranges::find(from, current.state) != from.end();
        if (leadsOut && std::ranges::all_of(transition.conditions, holds)) {
            for (const int parameter : transition.resetParameters) {
                _values[parameter] = 0;
            }
            Enter(layer, state, transition.toState, transition.fade);
            return;
        }
    }
    const Controller::State& playing = layer.states[current.state];
    // Leaves early enough for the fade to end with the run: at one run a second and a fade of 0.2
    // s, from progress 0.8 on.
    if (playing.nextState != Controller::None && current.progress + playing.fade * RateOf(playing) >= 1) {
        Enter(layer, state, playing.nextState, playing.fade);
    }
}

void Animator::Enter(const Controller::Layer& layer, LayerState& state, int next, float fadeSeconds) {
    // Blends belong to the state's motions, not to a playback. If the state is still fading out,
    // setting them at once would make its pose jump, so they go on easing.
    if (std::ranges::find(state.playbacks, next, &Playback::state) == state.playbacks.end()) {
        for (const Controller::Motion& motion : layer.states[next].blend) {
            _blends[motion.index] = WantedBlend(motion);
        }
    }
    // Without a fade the state counts as fully shown at once, which also keeps the division by the
    // fade time from meeting 0.
    state.playbacks.push_back({.state = next, .fadeSeconds = fadeSeconds, .fadedIn = fadeSeconds > 0 ? 0.0f : 1.0f});
}

void Animator::Advance(const Controller::Layer& layer, LayerState& state, float seconds) {
    std::ptrdiff_t covered = 0;
    for (Playback& playback : state.playbacks) {
        const Controller::State& playing = layer.states[playback.state];
        for (const Controller::Motion& motion : playing.blend) {
            _blends[motion.index] =
                Math::MoveTowards(_blends[motion.index], WantedBlend(motion), seconds / BlendSeconds);
        }
        playback.progress += seconds * RateOf(playing);
        // Folds 2.3 back to 1.3, not 0.3, so that it still tells that a run has ended: a clip that
        // does not loop then holds its last pose.
        if (playback.progress >= 2) {
            playback.progress = 1 + std::fmod(playback.progress, 1.0f); // keeps its precision over hours
        }
        if (playback.fadedIn < 1) {
            playback.fadedIn = Math::Clamp01(playback.fadedIn + seconds / playback.fadeSeconds);
        }
        // The clamp gives exactly 1, so this test is reliable. The latest fully shown playback
        // hides those before it, which are then dropped.
        if (playback.fadedIn == 1) {
            covered = &playback - state.playbacks.data();
        }
    }
    state.playbacks.erase(state.playbacks.begin(), state.playbacks.begin() + covered);
}

void Animator::Mix(const Controller::Layer& layer, const LayerState& state) {
    float layerLeft = state.weight;
    // Goes from the newest back, each taking its share of what is left. With layer weight 1 and
    // the newest half faded in, it takes 0.5 and a fully shown one before it gets the other 0.5.
    for (auto playback = state.playbacks.rbegin(); playback != state.playbacks.rend(); ++playback) {
        float stateLeft = layerLeft * glm::smoothstep(0.0f, 1.0f, playback->fadedIn);
        layerLeft -= stateLeft;
        const auto& motions = layer.states[playback->state].blend;
        // The same scheme among a state's motions: if the last has blend 0.25 and the first has 1,
        // they get 0.25 and 0.75. A share that none takes leaves the lower layers' pose showing.
        for (auto motion = motions.rbegin(); motion != motions.rend(); ++motion) {
            if (const float weight = stateLeft * _blends[motion->index]; weight > 0) {
                Mix(*motion, playback->progress, weight);
                stateLeft -= weight;
            }
        }
    }
    // Changes are added only now, so that each motion is measured against the pose of the layers
    // below and not against its neighbours. The exchange clears them for the next layer.
    for (ChannelState& channel : _channels) {
        channel.value += std::exchange(channel.change, {});
    }
}

void Animator::Mix(const Controller::Motion& motion, float progress, float weight) {
    const AnimationClip& clip = *motion.clip;
    // Progress stays below 2, so one subtraction wraps a loop: 1.3 plays at 0.3. Other clips hold
    // their end.
    const float place = progress < 1 ? progress : clip.loop() ? progress - 1 : 1;
    for (std::size_t i = 0; i < motion.channels.size(); ++i) {
        const AnimationClip::Track& track = clip.tracks()[i];
        ChannelState& channel = _channels[motion.channels[i]];
        const Vector4 sample = track.Evaluate(place);
        // Flips the sample when it lies on the far side of the value, so that the sum does not
        // turn the long way or cancel out.
        const bool isLongWayRound = track.channel.property == Property::Rotation && glm::dot(sample, channel.value) < 0;
        channel.change += ((isLongWayRound ? -sample : sample) - channel.value) * weight;
    }
}

void Animator::ShowPose() {
    const std::vector<AnimationChannel>& channels = _controller->_channels;
    for (std::size_t i = 0; i < channels.size(); ++i) {
        ChannelState& channel = _channels[i];
        const Vector4 value = channel.value;
        // The exchange comes first so that the shown value is recorded either way. An unchanged
        // channel is not written again.
        if (std::exchange(channel.shown, value) == value || !channel.joint) {
            continue;
        }
        switch (channels[i].property) {
        case Property::Position:
            channel.joint->SetLocalPosition(channel.rest + Vector3(value));
            break;
        case Property::Rotation:
            // Weighted sums of quaternions lose their unit length, so the result is normalized
            // before it turns the rest pose.
            channel.joint->SetLocalRotation(channel.restRotation * glm::normalize(Quaternion(value.w, Vector3(value))));
            break;
        case Property::Scale:
            channel.joint->SetLocalScale(channel.rest * Vector3(value));
            break;
        }
    }
}

// A motion without a parameter covers those before it fully. With a range of 2 to 4, a value of 3
// gives 0.5.
float Animator::WantedBlend(const Controller::Motion& motion) const {
    return motion.parameter == Controller::None
               ? 1
               : Math::InverseLerp(motion.range.x, motion.range.y, _values[motion.parameter]);
}

// Blends the rates as the motions are blended, so clips of different length share one progress:
// lengths of 1 s and 0.5 s at blend 0.5 make 1.5 runs a second. A state without clips makes one
// run a second, before its speed is applied. Lengths are above 0, as the clip requires on loading.
float Animator::RateOf(const Controller::State& state) const {
    float rate = state.blend.empty() ? 1 : 1 / state.blend.front().clip->length();
    for (const Controller::Motion& motion : state.blend) {
        rate = Math::Lerp(rate, 1 / motion.clip->length(), _blends[motion.index]);
    }
    return rate * state.speed;
}
