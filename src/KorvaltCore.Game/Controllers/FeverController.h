#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/Views/UI/FeverView.h"

namespace KorvaltCore::Game {

class FeverSettings;

/// The fever meter of an action game: each action adds to it and it drains over time; once full, the fever lasts while
/// the meter runs down to empty. It stops when the level finishes or is won.
///
///     fever->Gain(); // on every hit
class FeverController final : public Implements<InSceneController, ITickable> {
public:
    void Inject(Injector& inject) override;
    void Construct() override;
    void Tick() override;

    void Gain();

    float amount() const { return _amount; }
    void SetAmount(float value);
    FeverState state() const { return _state; }
    void SetState(FeverState value);

    TheSignalFloat onChangeAmount;
    TheSignal<FeverState> onChangeState;

private:
    void OnLevelEnd() { SetState(FeverState::Stop); }

    std::vector<Ref<IFeverView>> views;
    Ref<FeverSettings> _settings;

    FeverState _state = FeverState::Stop;
    float _amount = 0;
};

}
