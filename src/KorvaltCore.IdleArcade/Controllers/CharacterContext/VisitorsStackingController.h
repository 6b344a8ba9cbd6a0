#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.IdleArcade/Module.h"

namespace KorvaltCore::IdleArcade {

class InteractorCharacterModel;

/// Lets one character pick visitors up, carry them and drop them.
class VisitorsStackingController : public ControllerInternal {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

    virtual bool CanStack(const VisitorPtr& /*visitor*/) const { return true; }
    void Stack(InteractorCharacterModel* character, const VisitorPtr& visitor);
    void Remove(VisitorPtr visitor);
    void DropAll();

    std::vector<VisitorPtr> visitors;
    TheSignal<> onChange;

protected:
    /// False if the visitor could not be carried after all.
    virtual bool StackInternal(const VisitorPtr& visitor) = 0;
    virtual void RemoveInternal(const VisitorPtr& visitor) = 0;
    virtual void DropAllInternal() = 0;

    Ref<InteractorCharacterModel> interactor;
};

/// All the ways one character carries visitors.
class VisitorsStackingsCollection final : public ControllerInternal {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

    int visitorsCount() const;
    /// It has some stacker to carry visitors with.
    bool canCarry() const { return !stackingControllers.empty(); }
    /// The first stacker's last visitor, or null.
    VisitorPtr GetLast() const;
    void DropAll();

    TheSignal<> onChange;

private:
    std::vector<Ref<VisitorsStackingController>> stackingControllers;
};

}
