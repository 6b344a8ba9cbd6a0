#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/LevelItems/SoftCurrencyView.h"
#include "KorvaltCore.Game/Models/PlayerSoftCurrencyCollectModel.h"

namespace KorvaltCore::Game {

class PopUpsController;
class SoftCurrencyDisplay;
class WindowContainer;

/// Shows the player's money: it keeps the displays up to date, clears picked money away, and flies it to the balance.
class SoftCurrencyPresenter final : public Implements<ControllerInternal, IInitializable> {
public:
    void Inject(Injector& inject) override;
    void Initialize() override;

    void AddDisplay(SoftCurrencyDisplay* display);
    /// Where flying money goes: the display of the collected kind that was added last.
    SoftCurrencyDisplay* collectedDisplay() const { return _collectedDisplay; }

    /// Each pop-up announces a change of the balance when it lands. Later ones start further from the position. With no
    /// display to fly to, or no pop-ups in the game, the change is announced at once.
    void SpawnPopUps(Vector3 worldPosition, int amount = 1, float radius = 0);

private:
    void OnPicked(SoftCurrencyView* view, SoftCurrencyConsumer* consumer);
    void TakeOutOfWorld(SoftCurrencyView* view);

    Ref<PlayerSoftCurrencyCollectModel> collectModel;
    Ref<PopUpsController> popUpsController; // absent when the game has no pop-ups
    Ref<SoftCurrencyView::Pool> pool3D;
    Ref<WindowContainer> windowContainer;

    Ref<SoftCurrencyDisplay> _collectedDisplay;
};

}
