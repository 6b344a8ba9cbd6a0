/*
 * Pairs an authored animator parameter with typed setters that all address it through one hash,
 * computed from the name in Awake. Apply picks the setter from the value type, while the ApplyAs
 * methods can be called directly with other values. The animator must be assigned before any of
 * them runs.
 */
#pragma once

#include "Animation/Animator.h"
#include "KorvaltCore.Game/Module.h"

namespace KorvaltCore::Game {

/// Sets one authored parameter of an animator, and optionally the weight of one of its layers.
class AnimatorParameterApplier final : public Component {
public:
    enum class ValueType { Int, Float, Bool, Trigger };

    void Describe(Fields& fields) override;

    Animator* animator() const { return _animator; }
    void SetAnimator(Animator* animator) { _animator = animator; }

    void Apply();
    // The ApplyAs methods do not consult the value type, so the caller must pick the one that fits
    // the parameter.
    void ApplyAsInt(int value) { _animator->SetInteger(_hash, value); }
    void ApplyAsFloat(float value) { _animator->SetFloat(_hash, value); }
    void ApplyAsBool(bool value) { _animator->SetBool(_hash, value); }
    void ApplyAsTrigger() { _animator->SetTrigger(_hash); }
    /// Replaces a change that is still under way.
    void SetLayerWeight(float value, float duration = 0);

    bool IsAssignAnimator() const { return _assignAnimator; }
    bool IsApplyLayer() const { return _applyLayer; }
    bool IsInt() const { return _valueType == ValueType::Int; }
    bool IsFloat() const { return _valueType == ValueType::Float; }
    bool IsBool() const { return _valueType == ValueType::Bool; }
    bool IsTrigger() const { return _valueType == ValueType::Trigger; }

protected:
    // Hashed once: the setters must not run before this, and a later change of the name would not
    // reach them.
    void Awake() override { _hash = Animator::StringToHash(_name); }

private:
    std::string _name;
    ValueType _valueType = ValueType::Int;
    // Apply reads just the value that the type selects; a trigger uses none of the three.
    int _valueInt = 0;
    float _valueFloat = 0;
    bool _valueBool = false;
    bool _assignAnimator = false;
    Ref<Animator> _animator;
    bool _applyLayer = false;
    int _layerIndex = 0;
    float _layerWeight = 0;
    // At 0 or below, the weight is set at once.
    float _layerWeightApplyDuration = 0;

    int _hash = 0;
};

}
