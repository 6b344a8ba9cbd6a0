#pragma once

#include "UI/PointerHandlers.h"
#include "UI/UIComponent.h"

/// The base of controls that can be switched off.
class Selectable : public UIComponent {
public:
    void Describe(Fields& fields) override;

    /// Whether it and every group above it allow interaction.
    bool IsInteractable() const;

    bool interactable = true;

protected:
    bool Accepts(const PointerEvent& pointer) const;
};
