#pragma once

#include "Core/Routine.h"
#include "KorvaltCore.Game/GameBalance/GameBalancePropertyConfig.h"
#include "KorvaltCore.Game/Misc/EngineEventProvider.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/GridGraphsController.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/PayingController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Units/UnitView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Units/UnitViews.h"

namespace KorvaltCore::IdleArcade {

/// Sells a list of units: what is the same whatever the class of the units and the order they open in.
class OpeningUnitsControllerBase : public PayingController {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

    /// By the unit's place among those that are sold for money.
    int GetUnitPrice(int index) const;
    int GetActiveCount() const;

    /// Whether the units are laid out again when a paid unit's animation starts.
    bool validateOnPayComplete = true;
    /// While false, `onPayAnimationComplete` is held back.
    bool allowDispatchAnimationComplete = true;

protected:
    /// A unit and its place in the whole list.
    struct ListedUnit {
        UnitView* unit = nullptr;
        int index = 0;
    };

    struct Offer {
        std::vector<ListedUnit> forVideo; // in the authored order
        std::vector<ListedUnit> forMoney;
    };

    virtual std::string saveKey() const = 0;
    /// The value formula of the list's price config.
    virtual const GameBalancePropertyConfig& priceConfig() const;
    virtual int priceOffset() const { return 0; }
    virtual bool applyIndexToPrice() const { return true; }
    virtual void SaveAsPayed(UnitPaySection* section) = 0;

    void OnPayed(PaySection* section) override;
    void PlayPayedAnimation(UnitView* unit);
    void TryUnlock(UnitView* unit, bool animateRequest, bool asRv);

    // The steps of a layout.
    Offer SplitOffer(bool unlockRv) const;
    /// True if that leaves something to pay.
    bool ShowPrice(UnitView* unit, int payed, int priceIndex) const;
    static void ShowAsPayed(UnitView* unit);
    void ShowAsLocked(UnitView* unit) const;
    /// In a list that hides what is locked, a video unit shows only once the unit before it is paid.
    void HideUnreachedVideoUnits(bool unlockRv) const;

    Ref<GridGraphsController> gridGraphsController;
    Ref<EngineEventProvider> uep;

private:
    // The typed subclass forwards these to its own hooks.
    virtual const UnitViewsBase& unitList() const = 0;
    virtual bool MayUnlock(UnitView* unit) = 0;
    virtual void AnimateUnlock(UnitView* unit, Callback<> unlock) = 0;
    virtual void NotifyPayAnimationStart(UnitView* unit) = 0;
    virtual Routine NotifyPayAnimationComplete(Ref<UnitView> unit) = 0;

    void RefreshPathFinding(const UnitView* unit);
};

template <class TUnit, class TUnitList>
class OpeningUnitsController : public OpeningUnitsControllerBase {
public:
    void Inject(Injector& inject) override {
        OpeningUnitsControllerBase::Inject(inject);
        inject(units);
    }

    Ref<TUnitList> units;
    TheSignal<TUnit*> onPayAnimationComplete;

protected:
    virtual void OnPayAnimationStart(TUnit* /*unit*/) {}
    virtual void OnPayAnimationCompleteInternal(TUnit* /*unit*/) {}
    virtual bool IsUnitUnlockedAdditionalCheck(TUnit* /*unit*/) { return true; }
    virtual void OnUnlockAnimate(TUnit* /*unit*/, Callback<> completeCallback) { completeCallback(); }

private:
    const UnitViewsBase& unitList() const final { return *units; }
    bool MayUnlock(UnitView* unit) final { return IsUnitUnlockedAdditionalCheck(static_cast<TUnit*>(unit)); }
    void AnimateUnlock(UnitView* unit, Callback<> unlock) final {
        OnUnlockAnimate(static_cast<TUnit*>(unit), std::move(unlock));
    }
    void NotifyPayAnimationStart(UnitView* unit) final { OnPayAnimationStart(static_cast<TUnit*>(unit)); }

    Routine NotifyPayAnimationComplete(Ref<UnitView> unit) final {
        OnPayAnimationCompleteInternal(static_cast<TUnit*>(unit.get()));
        co_await Until([this] { return allowDispatchAnimationComplete; });
        onPayAnimationComplete.Dispatch(static_cast<TUnit*>(unit.get()));
    }
};

}
