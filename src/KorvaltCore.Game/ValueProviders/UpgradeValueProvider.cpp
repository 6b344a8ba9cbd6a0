/*
 * Reads a number from an upgrade's model, which the controller finds by config. SetConfig or
 * SetModel has to supply the model before value is called.
 */
#include "KorvaltCore.Game/ValueProviders/UpgradeValueProvider.h"

namespace KorvaltCore::Game {

template <class T>
T UpgradeValueProvider<T>::value() const {
    // Integral types take the model's own integer reading instead of a cast of value().
    if constexpr (std::is_integral_v<T>) {
        return _model->valueInt();
    } else {
        return static_cast<T>(_model->value());
    }
}

template <class T>
void UpgradeValueProvider<T>::SetConfig(const UpgradePropertyDataConfig* config) {
    if (UpgradePropertyModel* model = upgradesController->GetModel(config)) {
        SetModel(model);
    } else {
        // A failed lookup leaves the earlier model, if any, in place.
        Log::Error("Didn't get upgrade model for {}", config->id);
    }
}

template <class T>
void TheUpgradeValueProvider<T>::Describe(Fields& fields) {
    UpgradeValueProvider<T>::Describe(fields);
    fields("_upgradeConfig", _upgradeConfig);
}

// The template bodies are in a source file, so each type that other files use has to be
// instantiated here.
template class UpgradeValueProvider<int>;
template class UpgradeValueProvider<float>;
template class TheUpgradeValueProvider<int>;
template class TheUpgradeValueProvider<float>;

CONTENT_TYPE(UpgradeIntValueProvider);
CONTENT_TYPE(UpgradeFloatValueProvider);
CONTENT_TYPE(TheUpgradeIntValueProvider);
CONTENT_TYPE(TheUpgradeFloatValueProvider);

}
