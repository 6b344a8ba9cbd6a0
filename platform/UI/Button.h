#pragma once

#include "Core/Event.h"
#include "Scene/AuthoredEvent.h"
#include "Tweening/Tween.h"
#include "UI/Selectable.h"

/// Reports clicks on the images of its object and below. It shrinks while it is held and turns grey while it is not
/// `interactable`; both are only drawn, so its transform and colours are free for other animations.
///
///     "Button": { "onClick": [{ "target": "@Panel", "call": "Show" }] }
///     _btnBuy->onClick.Add(this, &Shop::Buy);
///     _btnBuy->interactable = money >= price;
class Button final : public Selectable,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    void Describe(Fields& fields) override;

    void OnPointerDown(PointerEvent* pointer) override;
    void OnPointerUp(PointerEvent* pointer) override;
    void OnPointerClick(PointerEvent* pointer) override;

    /// After the authored reactions.
    Event<> onClick;

private:
    void OnDisable() override;
    void Restyle(DrawStyle& style) const override;
    void SpringTo(float scale, float seconds, Ease ease);

    AuthoredEvent _authoredClick;
    float _pressedScale = 0.92f;

    float _drawnScale = 1;
    Tween _spring;
};
