/*
 * Builds three layers on the basic mini-game service for games that make products. The first
 * manages the order pop-up and the label for a full stock, and gives subclasses the means to ask
 * whether the stock is full. The second turns taps into ray casts and offers the hits to OnCast
 * one by one. The third advances manual tweens from Tick while the pointer is held, and shows the
 * progress of the sequence that a concrete game supplies. Overrides of the phase handlers call
 * their base first, so the flags are already up to date when they do their own work.
 */
#pragma once

#include "Core/Time.h"
#include "KorvaltCore.Game/Controllers/PopUpsController.h"
#include "KorvaltCore.Game/Views/UI/PopUps/PopUpView.h"
#include "KorvaltCore.IdleArcade/Controllers/ObjectContext/MiniGameController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/ProductsController.h"
#include "KorvaltCore.IdleArcade/LevelItems/MiniGames/MiniGameView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Products/ProductView.h"
#include "KorvaltCore.IdleArcade/Models/ProductsModel.h"
#include "KorvaltCore.IdleArcade/UI/IconPopUps.h"
#include "KorvaltCore.IdleArcade/UI/MiniGameControls.h"
#include "KorvaltCore.IdleArcade/UI/ProductsPanel.h"
#include "KorvaltCore.Plugins/EventCatchers/CastEventCatcher.h"
#include "KorvaltCore.Plugins/EventCatchers/EventCatcher.h"
#include "KorvaltSignals.Runtime/SignalBase.h"
#include "Physics/Physics.h"
#include "Scene/Transform.h"
#include "Tweening/Ease.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::IdleArcade {

/// A mini-game that makes a product: an order pop-up stands over it, and a label says when no more fit.
template <class T>
class ProductMiniGameController : public MiniGameController<T> {
public:
    void Inject(Injector& inject) override {
        MiniGameController<T>::Inject(inject);
        inject(productsController);
        inject(popUpsController);
    }
    void Construct() override {
        MiniGameController<T>::Construct();
        // An infinite product leaves the pop-up handlers unsubscribed and shows no order, though
        // the phase handlers from the base are already connected.
        if (this->miniGame->dataConfig()->infinite) {
            Log::Error("Product mini game could be run only for limited products. Not for infinite!");
            return;
        }
        // The pairing is crossed on purpose: when the item shows its own pop-up, the order pop-up
        // makes way, and it returns when the other hides.
        this->miniGame->interactItem()->onShowPopUp.On(this, &ProductMiniGameController::HidePopUp);
        this->miniGame->interactItem()->onHidePopUp.On(this, &ProductMiniGameController::ShowPopUp);
        ShowPopUp();
    }

protected:
    void ShowPopUp() {
        // Repeated calls keep the pop-up that is already there, and none appears during
        // preparation.
        if (!_orderPopUp && !this->isPreparing()) {
            _orderPopUp = popUpsController->SpawnForWorld<OrderPopUp>();
            _orderPopUp->AppearOver(this->miniGame->interactItem()->popUpPoint(), this->miniGame->dataConfig()->icon);
        }
    }

    void HidePopUp() {
        // The member is cleared before the animation ends, so a second hide does nothing and
        // ShowPopUp can spawn a new pop-up meanwhile. The old one is despawned through its own
        // pointer.
        if (OrderPopUp* popUp = std::exchange(_orderPopUp, nullptr)) {
            popUp->DisappearAnimation(PopUpHideSeconds, Ease::Linear).OnComplete({popUp, &PopUpView::Despawn});
        }
    }

    bool IsMaxAmount() const { return productsController->model->IsMaxAmount(productId()); }

    void ShowMax() {
        Transform* label = this->miniGame->txtMax()->transform();
        label->sceneObject()->SetActive(true);
        // Starts from zero on each showing, or a label left at full size would have nothing to
        // grow. It waits 0.1 seconds, then takes 0.5 to reach 1, going slightly past it on the way
        // because of OutBack.
        label->SetLocalScale(0);
        Tween::Scale(label, 1.0f, MaxGrowSeconds).Delay(MaxDelay).Ease(Ease::OutBack);
        if (productsController->panel) {
            productsController->panel->PulseAnimationLooped(productId());
        }
    }

    void HideMax() {
        this->miniGame->txtMax()->sceneObject()->SetActive(false);
        // The panel may be absent; the label works without it.
        if (productsController->panel) {
            productsController->panel->StopPulseAnimation(productId());
        }
    }

    const std::string& productId() const { return this->miniGame->dataConfig()->id; }

    Ref<ProductsController> productsController;
    Ref<PopUpsController> popUpsController;
    Products _completedProducts;
    int _completedProductsVirtual = 0;

private:
    static constexpr float PopUpHideSeconds = 0.05f;
    static constexpr float MaxGrowSeconds = 0.5f;
    static constexpr float MaxDelay = 0.1f;

    Ref<OrderPopUp> _orderPopUp;
};

/// A product mini-game that is played by tapping things in the world.
template <class T>
class ProductTapMiniGameController : public ProductMiniGameController<T> {
public:
    void Inject(Injector& inject) override {
        ProductMiniGameController<T>::Inject(inject);
        inject(castEventCatcher);
    }

protected:
    virtual bool IsCastEnabled() const { return true; }
    /// Is given each thing under a tap, the nearest first, until it returns true.
    virtual bool OnCast(const RaycastHit& /*hit*/) { return false; }

    void EnableCast() {
        _onCastUp = castEventCatcher->OnUp(RayLength,
                                           CastAllCallback(this, [this](std::span<const RaycastHit> hits, int count) {
                                               // IsCastEnabled is asked again before each hit, so a
                                               // handler that disables casting also ends the
                                               // current tap. Of three hits, if OnCast returns true
                                               // for the second, the third is not offered.
                                               for (int i = 0; i < count && IsCastEnabled(); ++i) {
                                                   if (OnCast(hits[i])) {
                                                       break;
                                                   }
                                               }
                                           }));
    }

    Ref<CastEventCatcher> castEventCatcher;
    SignalCallbackPtr _onCastUp;

private:
    static constexpr float RayLength = 20;
};

/// A product mini-game whose manual tweens run, ever faster, while the pointer is held down.
template <class T>
class ProductFastForwardMiniGameController : public Implements<ProductMiniGameController<T>, ITickable> {
public:
    void Inject(Injector& inject) override {
        ProductMiniGameController<T>::Inject(inject);
        inject(eventCatcher);
        inject(progressSlider);
    }

    void Tick() override {
        if (!this->isPlaying()) {
            return;
        }
        if (_isDown) {
            // The rate climbs from 1 by 0.25 per second of holding: 1.5 after two seconds, and the
            // limit of 2 after four. Releasing the pointer resets it to 1.
            _acceleration = std::min(MaxAcceleration, _acceleration + AccelerationPerSecond * Time::deltaTime());
            // Manual tweens advance only when told to, so those driven from here stand still while
            // the pointer is up.
            Tween::ManualUpdate(Time::deltaTime() * _acceleration, Time::unscaledDeltaTime() * _acceleration);
        }
        // A sequence that is not active leaves the slider as it is, and the duration test prevents
        // a division by zero.
        if (_assembleSequence.IsActive() && _assembleSequence.duration() > 0) {
            progressSlider->SetValue(_assembleSequence.elapsed() / _assembleSequence.duration());
        }
    }

protected:
    void OnPlay() override {
        ProductMiniGameController<T>::OnPlay();
        // With the stock full, neither the slider nor the pointer is enabled, so holding does not
        // advance the tweens.
        if (!this->IsMaxAmount()) {
            progressSlider->Show();
            ListenToPointer(true);
        }
    }

    void OnStop() override {
        ProductMiniGameController<T>::OnStop();
        ListenToPointer(false);
        // Once unsubscribed, the controller no longer hears the release. Without this call, a game
        // stopped under a held pointer would begin the next one as if still pressed, at the old
        // rate.
        OnUp();
        // The member is emptied before the kill, so whatever runs as a result no longer finds the
        // old sequence there.
        std::exchange(_assembleSequence, {}).Kill();
    }

    void OnComplete() override {
        ProductMiniGameController<T>::OnComplete();
        progressSlider->Hide();
    }

    Ref<EventCatcher> eventCatcher;
    Ref<FastForwardMiniGameProgressSlider> progressSlider;
    /// A concrete game sets it.
    Sequence _assembleSequence;

private:
    static constexpr float AccelerationPerSecond = 0.25f;
    static constexpr float MaxAcceleration = 2;

    void ListenToPointer(bool listen) {
        eventCatcher->onDown.On(listen, {this, &ProductFastForwardMiniGameController::OnDown});
        eventCatcher->onUp.On(listen, {this, &ProductFastForwardMiniGameController::OnUp});
    }

    void OnDown() { _isDown = true; }

    void OnUp() {
        _isDown = false;
        _acceleration = 1;
    }

    float _acceleration = 1;
    bool _isDown = false;
};

}
