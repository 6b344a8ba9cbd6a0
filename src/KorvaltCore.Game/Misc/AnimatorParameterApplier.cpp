/*
 * Writes the authored value to the animator through the setter that matches the value type, then
 * changes the layer weight if that is switched on. The same Apply is offered by name beside the
 * fields.
 */
#include "KorvaltCore.Game/Misc/AnimatorParameterApplier.h"

#include "Tweening/Tween.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(AnimatorParameterApplier);

void AnimatorParameterApplier::Describe(Fields& fields) {
    fields("_name", _name);
    fields("_valueType", _valueType);
    fields("_valueInt", _valueInt);
    fields("_valueFloat", _valueFloat);
    fields("_valueBool", _valueBool);
    fields("_assignAnimator", _assignAnimator);
    fields("_animator", _animator);
    fields("_applyLayer", _applyLayer);
    fields("_layerIndex", _layerIndex);
    fields("_layerWeight", _layerWeight);
    fields("_layerWeightApplyDuration", _layerWeightApplyDuration);
    fields.Offer("Apply", [this] { Apply(); });
}

void AnimatorParameterApplier::Apply() {
    switch (_valueType) {
    case ValueType::Int:
        ApplyAsInt(_valueInt);
        break;
    case ValueType::Float:
        ApplyAsFloat(_valueFloat);
        break;
    case ValueType::Bool:
        ApplyAsBool(_valueBool);
        break;
    case ValueType::Trigger:
        ApplyAsTrigger();
        break;
    }
    // Independent of the value type, so a trigger can come with a layer change too.
    if (_applyLayer) {
        SetLayerWeight(_layerWeight, _layerWeightApplyDuration);
    }
}

void AnimatorParameterApplier::SetLayerWeight(float value, float duration) {
    // Comes first for both branches: a tween left running would overwrite a weight that is set at
    // once.
    Tween::Kill(this);
    const Callback<float> setWeight(this, [this](float weight) { _animator->SetLayerWeight(_layerIndex, weight); });
    if (duration > 0) {
        // Starts from the weight the layer has now, so replacing a change at 0.4 with a target of
        // 0 runs from 0.4 to 0. The id is what Kill finds it by.
        Tween::Value(_animator->GetLayerWeight(_layerIndex), value, duration, setWeight)
            .Ease(Ease::Linear)
            .Id(this)
            .Link(_animator);
    } else {
        setWeight(value);
    }
}

}
