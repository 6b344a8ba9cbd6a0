/*
 * Runs a visit as a single routine on the visitor: wait in line, walk to the action point, perform
 * the subclass's action, pay, finish, and free the point. The module must be set before
 * OnInitialize, which copies its wait points and action point to the line controller. SetPayment
 * is needed only for a unit that earns money; without a storage both the payment and its pause are
 * skipped.
 */
#pragma once

#include "Core/Routine.h"
#include "KorvaltCore.IdleArcade/Controllers/ObjectContext/UnitController.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/VisitorsWaitLineController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Money/MoneyStorage.h"
#include "KorvaltCore.IdleArcade/LevelItems/Units/UnitModules.h"
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorCharacterView.h"
#include "KorvaltCore.IdleArcade/Models/VisitorCharacterModel.h"
#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"
#include "Scene/Transform.h"

namespace KorvaltCore::IdleArcade {

/// Lets visitors queue at a unit, use it one at a time, and pay for it.
template <class TUnit>
class VisitingUnitController : public UnitController<TUnit> {
public:
    void Inject(Injector& inject) override {
        UnitController<TUnit>::Inject(inject);
        inject(waitLineController);
    }

    void SetModule(VisitingUnitModule* module) { _module = module; }

    // The getter is called after each action, so the price may differ between visits. It must be
    // callable whenever a storage is given, since calling an empty std::function throws.
    void SetPayment(MoneyStorage* moneyStorage, std::function<int()> paymentGetter) {
        _moneyStorage = moneyStorage;
        _paymentGetter = std::move(paymentGetter);
    }

    void OnInitialize() override {
        waitLineController->isActionAndFirstPointTheSame = _module->isActionAndFirsPointTheSame();
        // A separate action position is handed over only when the visitor has to step from the
        // head of the line to another place.
        if (!_module->isActionAndFirsPointTheSame()) {
            waitLineController->SetActionPosition(_module->actionPoint()->position());
        }
        waitLineController->SetPointPositions(_module->GetWaitPoints());
    }

    void Visit(const VisitorPtr& visitor) { visitor->RunRoutine(RunVisit(visitor), this->unit()->name()); }

protected:
    /// What the visitor faces while it uses the unit; null means as in the line.
    virtual Transform* lookAtObjectDirectionAction() const { return nullptr; }
    // Takes the pointer by value so that a coroutine keeps its own copy while it is suspended.
    virtual Routine RunAction(VisitorPtr visitor) = 0;
    virtual Routine RunFinishAction(VisitorPtr /*visitor*/) { return {}; }
    // Called last, when the action point has been reset and the visitor is no longer counted.
    virtual void OnVisitComplete(const VisitorPtr& visitor) = 0;

    Ref<VisitorsWaitLineController> waitLineController;

private:
    static constexpr float PaySeconds = 0.25f;
    static constexpr int BillsPerPayment = 3;

    Routine RunVisit(VisitorPtr visitor) {
        const Ref<VisitorCharacterView> view = visitor->view;
        // Counts the visitor from before the walk until the visit is over, so the one using the
        // unit is included. An early exit added in between would have to lower the count too.
        ++_module->waitingVisitors;
        view->pathAgent()->maxSpeed = VisitorSettings::def()->walkingSpeed;
        co_await waitLineController->WalkInLineAndToActionPoint(visitor, _module->actionPoint(), true, nullptr,
                                                                lookAtObjectDirectionAction());
        view->SetWalkingSpeed(0);
        // This routine does not turn path following back on, so whatever moves the visitor next
        // has to do it.
        view->SetPathFollowing(false);

        co_await RunAction(visitor);
        if (_moneyStorage) {
            // A price of zero or less adds no money, yet the pause below still takes place.
            if (const int payment = _paymentGetter(); payment > 0) {
                _moneyStorage->AddWithAnimation(view->transform()->position(), payment, BillsPerPayment, 0);
            }
            co_await Seconds(PaySeconds);
        }
        co_await RunFinishAction(visitor);

        // Waits for RunFinishAction, so the visitor keeps the action point through its finishing
        // step.
        waitLineController->ResetActionPoint(visitor);
        --_module->waitingVisitors;
        OnVisitComplete(visitor);
    }

    Ref<VisitingUnitModule> _module;
    Ref<MoneyStorage> _moneyStorage;
    std::function<int()> _paymentGetter;
};

}
