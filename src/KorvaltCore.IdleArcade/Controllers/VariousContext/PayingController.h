#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/Factories/UIWindowFactory.h"
#include "KorvaltCore.IdleArcade/Module.h"
#include "KorvaltCore.IdleArcade/UI/RvGetDialog.h"

namespace KorvaltCore::IdleArcade {

class GraduallyPayingController;
class InteractorCharacterModel;
class PaySection;

/// Owns a group of pay sections: what they show, what paying them does, and what is saved.
class PayingController : public Implements<ControllerInternal, IInitializable> {
public:
    void Inject(Injector& inject) override;
    void Construct() override;
    void Initialize() override { Validate(false); }

    /// Lays the sections out from what is saved.
    void Validate(bool animateRequest);
    void StartPaying(PaySection* section);
    void StopPaying(PaySection* section);
    /// Offers the section for a rewarded video; a watched one pays it.
    void RunRvGetDialog(PaySection* section);
    const RvGetDialogRequest& rvGetDialog() const { return _rvGetDialog; }

    TheSignal<> onValidate;

protected:
    virtual void ValidateInternal(bool animateRequest) = 0;
    /// Is also given other controllers' sections, which it must leave alone.
    virtual void SavePayedAmountInternal(PaySection* section) = 0;
    virtual void OnPayed(PaySection* section) = 0;

    void Subscribe(PaySection* section);

    Ref<GraduallyPayingController> graduallyPayingController;
    Ref<UIWindowFactory> uiWindowFactory;

private:
    void OnInteract(InteractorCharacterModel* interactor, PaySection* section);
    void OnStopInteraction(PaySection* section);

    RvGetDialogRequest _rvGetDialog;
};

}
