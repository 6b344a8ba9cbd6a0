/*
 * Connects picked-up money with the displays that count it. A Pick signal leads to OnPicked, which
 * moves the money into a carrier or out of the world and may send a pop-up flying. Displays redraw
 * when the model announces a change, so SpawnPopUps decides when they catch up. The balance itself
 * is not altered here.
 */
#include "KorvaltCore.Game/Presenters/SoftCurrencyPresenter.h"

#include "KorvaltCore.Game/Controllers/PopUpsController.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/Views/SoftCurrencyConsumer.h"
#include "KorvaltCore.Game/Views/UI/Containers.h"
#include "KorvaltCore.Game/Views/UI/PopUps/PopUpViews.h"
#include "KorvaltCore.Game/Views/UI/SoftCurrencyDisplay.h"
#include "KorvaltCore.Plugins/Extensions/NumberExtensions.h"

namespace KorvaltCore::Game {

void SoftCurrencyPresenter::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(collectModel);
    inject.Optional(popUpsController);
    inject(pool3D);
    inject(windowContainer);
}

void SoftCurrencyPresenter::Initialize() {
    hub->Get<KCSgnl::SoftCurrencySignals::Pick>().On(this, &SoftCurrencyPresenter::OnPicked);
}

void SoftCurrencyPresenter::AddDisplay(SoftCurrencyDisplay* display) {
    const auto keepShowing = [&](double (SoftCurrencyCollectModel::*amount)() const) {
        display->SetAmount(std::invoke(amount, *collectModel));
        // This listener outlives the call, so it copies the display, the getter and the model
        // reference, while the outer lambda can capture by reference.
        collectModel->onChange.On(display, [display, amount, model = collectModel] {
            display->SetAmount(std::invoke(amount, *model), true);
        });
    };
    switch (display->type()) {
    case SoftCurrencyDisplayType::Earned:
        // In split mode this includes what is collected: 100 earned and 20 collected show as 120.
        keepShowing(&SoftCurrencyCollectModel::total);
        break;
    case SoftCurrencyDisplayType::Collected:
        keepShowing(&SoftCurrencyCollectModel::collectedDuringLevel);
        _collectedDisplay = display;
        break;
    }
}

void SoftCurrencyPresenter::OnPicked(SoftCurrencyView* view, SoftCurrencyConsumer* consumer) {
    // Read before the view is despawned or switched off, as the pop-up starts from where the money
    // lay.
    const Vector3 position = view->transform()->position();
    switch (consumer->pickUpType()) {
    case SoftCurrencyConsumer::PickUpType::Carrier:
        if (consumer->carrierContainer()->HasSpace()) {
            consumer->carrierContainer()->AddWithAnimation(view);
        } else {
            TakeOutOfWorld(view); // it has been earned, and left lying it would be earned again
        }
        break;
    case SoftCurrencyConsumer::PickUpType::PopUp:
        TakeOutOfWorld(view);
        // Money picked by another consumer disappears with no pop-up, and no change is announced
        // from here.
        if (dynamic_cast<PlayerSoftCurrencyConsumer*>(consumer)) {
            SpawnPopUps(position);
        }
        break;
    case SoftCurrencyConsumer::PickUpType::None:
        break;
    }
}

void SoftCurrencyPresenter::TakeOutOfWorld(SoftCurrencyView* view) {
    if (view->returnToPoolOnPickUp) {
        pool3D->Despawn(view);
    } else {
        view->sceneObject()->SetActive(false);
    }
}

void SoftCurrencyPresenter::SpawnPopUps(Vector3 worldPosition, int amount, float radius) {
    // An amount of 0 makes no pop-up and announces nothing.
    for (int i = 0; i < amount; ++i) {
        auto* popUp =
            _collectedDisplay && popUpsController ? popUpsController->SpawnForWorld<SoftCurrencyPopUpView>() : nullptr;
        if (!popUp) { // nothing to fly, or nowhere to fly to: the money shows at once
            collectModel->DispatchChange();
            // One announcement stands for all the pop-ups not made; those already flying still
            // announce their own landing.
            return;
        }
        const Vector3 scatter{NumberExtensions::RandomFromNegative(radius),
                              NumberExtensions::RandomFromNegative(radius), 0};
        popUp->transform()->SetLocalScale(1);
        popUp->onComplete.Once(this, [this] { collectModel->DispatchChange(); });
        // The first starts exactly at the position. A scatter of 2 on one axis puts the fourth,
        // where i is 3, 6 units away on it.
        popUp->Fly(_collectedDisplay, worldPosition + scatter * static_cast<float>(i));
    }
}

}
