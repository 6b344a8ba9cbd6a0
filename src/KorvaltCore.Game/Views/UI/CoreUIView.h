#pragma once

#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "KorvaltCore.Game/Views/CoreView.h"
#include "UI/RectTransform.h"

namespace KorvaltCore::Game {

/// A view on a canvas, which can be shown and hidden.
class CoreUIView : public CoreView {
public:
    /// Offers "Show" and "Hide" to authored events.
    void Describe(Fields& fields) override;

    RectTransform* rectTransform() const { return _rectTransformCached.value(); }

    virtual void Show() { sceneObject()->SetActive(true); }
    virtual void Hide() { sceneObject()->SetActive(false); }

private:
    CachedComponent<RectTransform> _rectTransformCached{this};
};

/// The HUD's slot for a cross-promotion panel.
class CrossPromoView final : public CoreUIView {};

}
