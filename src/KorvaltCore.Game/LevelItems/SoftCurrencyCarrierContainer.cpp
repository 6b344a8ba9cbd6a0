/*
 * Keeps the carried money views in the order they were added and moves them in and out of a
 * character's container. The base class owns the list and the sequence of steps, while the derived
 * class parents the views and lays them out through four virtual methods. A view joins the list
 * before it is arranged or animated.
 */
#include "KorvaltCore.Game/LevelItems/SoftCurrencyCarrierContainer.h"

#include "KorvaltCore.Plugins/Extensions/VectorExtensions.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::Game {

namespace {

constexpr float JumpSeconds = 0.3f;
constexpr float JumpPower = 1;
constexpr float SettleSeconds = 0.05f;

}

CONTENT_TYPE(StackingSoftCurrencyCarrierContainer);

void SoftCurrencyCarrierContainer::Describe(Fields& fields) {
    LevelItem::Describe(fields);
    fields("_maxAmount", _maxAmount);
    fields("_angleYMinMax", _angleYMinMax);
}

void SoftCurrencyCarrierContainer::Inject(Injector& inject) {
    LevelItem::Inject(inject);
    inject(playerSoftCurrencyCollectModel);
    // The service may be absent, which is why it is tested before use when a view lands.
    inject.Optional(hapticService);
}

// The limit is not applied here, so a caller consults HasSpace first.
void SoftCurrencyCarrierContainer::Add(SoftCurrencyView* view, bool resetAngles) {
    view->SetPortable();
    view->pickable = false;
    _items.emplace_back(view);
    AddInternal(view);
    if (resetAngles) {
        view->transform()->SetLocalRotation({});
    }
}

void SoftCurrencyCarrierContainer::Add(const std::vector<SoftCurrencyView*>& views) {
    for (SoftCurrencyView* view : views) {
        Add(view);
    }
    // One layout after the loop serves all the new views.
    Arrange(false);
}

void SoftCurrencyCarrierContainer::AddWithAnimation(SoftCurrencyView* view, Callback<> onAnimationComplete) {
    // A view already carried is ignored, and its callback is not called.
    if (std::ranges::count(_items, Ref(view))) {
        return;
    }
    // Added before the flight, so it takes up space at once: with a maximum of 3 and two carried,
    // HasSpace is false while the third flies. The angles are kept so that the turn starts from
    // the view's present rotation.
    Add(view, false);
    const auto land = [this, onAnimationComplete = std::move(onAnimationComplete)] {
        Arrange(false);
        onAnimationComplete();
        if (hapticService) {
            hapticService->Selection();
        }
    };
    Tween::LocalRotate(view->transform(), Vectors::Up * VectorExtensions::RandomXY(_angleYMinMax), JumpSeconds);
    // The target is asked for after Add, when the view is already a child and the last position is
    // its own.
    Tween::LocalJump(view->transform(), GetPositionForNew(view), JumpPower, 1, JumpSeconds)
        .Id(view)
        .OnComplete({this, land});
}

SoftCurrencyView* SoftCurrencyCarrierContainer::GetOutLast() {
    SoftCurrencyView* last = GetLast();
    if (last) {
        GetOut(last);
    }
    return last;
}

void SoftCurrencyCarrierContainer::GetOut(SoftCurrencyView* view) {
    // Erasing comes first, so the layout that follows closes the gap; an unknown view is logged
    // and nothing moves.
    if (std::erase(_items, view) == 0) {
        Log::Error("Doesn't contain this item: {}", view->name());
        return;
    }
    GetOutInternal(view);
    Arrange(true);
}

void StackingSoftCurrencyCarrierContainer::Describe(Fields& fields) {
    SoftCurrencyCarrierContainer::Describe(fields);
    fields("_arrangeChildrenContainer", _arrangeChildrenContainer);
}

void StackingSoftCurrencyCarrierContainer::AddInternal(SoftCurrencyView* view) {
    view->transform()->SetParent(_arrangeChildrenContainer->transform());
}

void StackingSoftCurrencyCarrierContainer::GetOutInternal(SoftCurrencyView* view) {
    view->transform()->SetParent(nullptr);
}

void StackingSoftCurrencyCarrierContainer::Arrange(bool animate) {
    if (animate) {
        _arrangeChildrenContainer->ValidateWithAnimation(SettleSeconds, Ease::OutQuad);
    } else {
        _arrangeChildrenContainer->Validate();
    }
}

Vector3 StackingSoftCurrencyCarrierContainer::GetPositionForNew(SoftCurrencyView*) {
    const std::vector<Vector3>& positions = _arrangeChildrenContainer->GetChildrenPositions();
    // With no positions the view goes to the container's local origin.
    return positions.empty() ? Vectors::Zero : positions.back();
}

}
