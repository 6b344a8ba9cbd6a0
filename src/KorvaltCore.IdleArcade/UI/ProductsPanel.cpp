/*
 * Builds one item for each product from a hidden sample, and finds it again by the product's id.
 * `Create` must come before any other call for that id, since the lookup logs an error and the
 * call then does nothing. Pulses run on the item's transform, and a new one replaces the one
 * before.
 */
#include "KorvaltCore.IdleArcade/UI/ProductsPanel.h"

#include "KorvaltCore.IdleArcade/DataConfigs/DataConfigs.h"
#include "KorvaltCore.Plugins/Animations/PulseAnimations.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(ProductPanelItem);
CONTENT_TYPE(ProductsPanel);

namespace {

constexpr float PulseScale = 1.2f;
constexpr float PulseSeconds = 0.3f;
// One full cycle, there and back: 0.25 seconds up to 1.2 and 0.25 down to 1.
constexpr float LoopedPulseSeconds = 0.5f;
constexpr float SettleSeconds = 0.2f;

}

void ProductPanelItem::Describe(Fields& fields) {
    fields("_icon", _icon);
    fields("_text", _text);
}

void ProductsPanel::Describe(Fields& fields) {
    CoreUIView::Describe(fields);
    fields("_sample", _sample);
}

void ProductPanelItem::SetAmount(int amount, int max) {
    // An amount of 3 with a maximum of 10 reads "3/10"; an amount above the maximum is shown as it
    // is.
    _text->SetText(fmt::format("{0}/{1}", amount, max));
}

void ProductPanelItem::PulseAnimation() {
    // Two pulses on one transform would fight over its scale, so the old one goes first, a looped
    // one included.
    Tween::Kill(transform());
    PulseAnimations::PulseScaleDefault(transform(), 1, PulseScale, PulseSeconds);
}

void ProductPanelItem::PulseAnimationLooped() {
    Tween::Kill(transform());
    PulseAnimations::PulseScaleDefault(transform(), 1, PulseScale, LoopedPulseSeconds).Loops(Tween::Forever);
}

void ProductPanelItem::StopPulseAnimation() {
    Tween::Kill(transform());
    // The killed pulse may have stopped anywhere between 1 and 1.2, so the item eases back to 1
    // instead of jumping.
    Tween::Scale(transform(), 1.0f, SettleSeconds);
}

void ProductsPanel::Construct() {
    // The sample serves only as a template and is never shown itself.
    _sample->sceneObject()->SetActive(false);
}

void ProductsPanel::Create(const ProductDataConfig* config) {
    // A second item for the same id would leave the first on screen with no way to reach it.
    if (_items.contains(config->id)) {
        Log::Error("Already have id {}", config->id);
        return;
    }
    ProductPanelItem* item = Instantiate(_sample, _sample->transform()->parent());
    // The sample is inactive, so its copy is switched on here.
    item->sceneObject()->SetActive(true);
    item->SetIcon(config->icon);
    _items[config->id] = item;
}

void ProductsPanel::SetAmount(std::string_view id, int amount, int max) {
    if (ProductPanelItem* item = Find(id)) {
        item->SetAmount(amount, max);
    }
}

void ProductsPanel::PulseAnimation(std::string_view id) {
    if (ProductPanelItem* item = Find(id)) {
        item->PulseAnimation();
    }
}

void ProductsPanel::PulseAnimationLooped(std::string_view id) {
    if (ProductPanelItem* item = Find(id)) {
        item->PulseAnimationLooped();
    }
}

void ProductsPanel::StopPulseAnimation(std::string_view id) {
    if (ProductPanelItem* item = Find(id)) {
        item->StopPulseAnimation();
    }
}

// Returns null for an unknown id, which each caller checks.
ProductPanelItem* ProductsPanel::Find(std::string_view id) const {
    const auto found = _items.find(id);
    if (found == _items.end()) {
        Log::Error("Has not item with id {}", id);
        return nullptr;
    }
    return found->second;
}

}
