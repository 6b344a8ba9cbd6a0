#pragma once

#include "Animation/AnimatorController.h"
#include "Core/Event.h"
#include "Scene/Transform.h"

/// Moves the joints below its object as its controller says, once a frame in scaled time. A joint is the first object
/// of that name, and rests in the pose it has when the animator is first used. Parameters keep their values while the
/// animator is inactive; a trigger lasts until the animator next runs, whether or not a transition takes it.
///
///     static constexpr int Walking = Animator::StringToHash("Walking");
///     _animator->SetFloat(Walking, 1);
///     _animator->SetTrigger("Waving");
class Animator final : public Component {
public:
    static constexpr int StringToHash(std::string_view text) {
        std::uint32_t hash = 2166136261u; // FNV-1a
        for (const char c : text) {
            hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
        }
        return static_cast<int>(hash);
    }

    /// A parameter's name or the hash of it. One that the controller lacks is warned of once, and reads as 0.
    struct ParameterId {
        constexpr ParameterId(int hash) : hash(hash) {}
        template <std::convertible_to<std::string_view> Text>
        constexpr ParameterId(const Text& name) : hash(StringToHash(name)) {}

        int hash;
    };

    void Describe(Fields& fields) override;

    void SetFloat(ParameterId id, float value);
    void SetInteger(ParameterId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetBool(ParameterId id, bool value) { SetFloat(id, value ? 1 : 0); }
    void SetTrigger(ParameterId id) { SetFloat(id, 1); }
    float GetFloat(ParameterId id);
    /// For a trigger, whether it is waiting.
    bool GetBool(ParameterId id) { return GetFloat(id) != 0; }

    /// A layer that the controller lacks is warned of, and has weight 0.
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer);
    /// The state that the layer is in, or is fading into.
    std::string_view GetStateName(int layer = 0);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Controller = AnimatorController;

    struct Playback {
        int state = 0;
        /// In runs of the state's clips, which keep in step with one another.
        float progress = 0;
        float fadeSeconds = 0;
        /// From 0 to 1.
        float fadedIn = 1;
    };

    struct LayerState {
        float weight = 1;
        /// Each fades in over those before it; the last is the current state.
        std::vector<Playback> playbacks;
    };

    struct ChannelState {
        Ref<Transform> joint;
        Vector3 rest;
        Quaternion restRotation;
        Vector4 value;
        /// What the layer being mixed adds to the value.
        Vector4 change;
        Vector4 shown;
    };

    void Bind();
    float* FindParameter(ParameterId id);
    LayerState* FindLayer(int layer);

    void Animate();
    void TakeTransition(const Controller::Layer& layer, LayerState& state);
    void Enter(const Controller::Layer& layer, LayerState& state, int next, float fadeSeconds);
    void Advance(const Controller::Layer& layer, LayerState& state, float seconds);
    void Mix(const Controller::Layer& layer, const LayerState& state);
    void Mix(const Controller::Motion& motion, float progress, float weight);
    void ShowPose();
    float WantedBlend(const Controller::Motion& motion) const;
    /// How many runs a second the state makes, as it is blended now.
    float RateOf(const Controller::State& state) const;

    Ref<AnimatorController> _controller;

    bool _isBound = false;
    std::vector<float> _values;
    std::vector<float> _blends; // how far each motion covers those before it
    std::vector<LayerState> _layers;
    std::vector<ChannelState> _channels;
    std::vector<int> _warnedOf;
    Subscription _animating;
};
