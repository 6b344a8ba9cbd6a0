/*
 * Holds the steps that subclasses combine into a layout, and the path a purchase takes. A paid
 * section is saved first and its unit then animated. The start of that animation may lay out all
 * units again, and its end notifies listeners and refreshes path finding. The state of each pay
 * section is what the steps share: TryUnlock and HideUnreachedVideoUnits read what earlier steps
 * have set.
 */
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/OpeningUnitsController.h"

#include "KorvaltCore.IdleArcade/LevelItems/Animations/AnimationItem.h"
#include "KorvaltCore.IdleArcade/LevelItems/Navigation/GraphUpdateBounds.h"
#include "KorvaltCore.IdleArcade/LevelItems/Units/WorkSection.h"
#include "KorvaltCore.IdleArcade/Misc/PaySectionState.h"
#include "Navigation/GraphUpdateScene.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::IdleArcade {

void OpeningUnitsControllerBase::Inject(Injector& inject) {
    PayingController::Inject(inject);
    inject(gridGraphsController);
    inject(uep);
}

void OpeningUnitsControllerBase::Construct() {
    PayingController::Construct();
    for (const UnitView* unit : unitList().unitViews()) {
        Subscribe(unit->paySection());
    }
}

const GameBalancePropertyConfig& OpeningUnitsControllerBase::priceConfig() const {
    return Ref(unitList().priceConfig())->valueConfig;
}

// With an offset of 10, the unit at index 2 costs the formula's value at 12. If the index is not
// applied, every unit costs the value at 11.
int OpeningUnitsControllerBase::GetUnitPrice(int index) const {
    return priceConfig().CalculateToInt(priceOffset() + (applyIndexToPrice() ? index : 1));
}

int OpeningUnitsControllerBase::GetActiveCount() const {
    return static_cast<int>(std::ranges::count_if(unitList().unitViews(), &UnitView::isActive));
}

void OpeningUnitsControllerBase::OnPayed(PaySection* section) {
    auto* unitSection = dynamic_cast<UnitPaySection*>(section);
    if (!unitSection) {
        Log::Error("Should be UnitPaySection");
        return;
    }
    // Saving comes before the animation because the animation's start may validate the units, and
    // that layout has to find this one paid.
    SaveAsPayed(unitSection);
    PlayPayedAnimation(unitSection->unitView());
}

void OpeningUnitsControllerBase::PlayPayedAnimation(UnitView* unit) {
    const WorkSection* workSection = unit->workSection();
    AnimationItem* animation = workSection ? workSection->appearAnimationItem() : nullptr;
    // A unit without an appear animation still gets a sequence, an empty one, so that both
    // callbacks below have something to run from.
    Sequence sequence = Sequence::Create();
    if (animation) {
        animation->Play(sequence);
    }
    sequence
        .OnStart({unit,
                  [this, unit] {
                      // The new layout comes before the start hook, so the hook sees the units in
                      // their new states.
                      if (validateOnPayComplete) {
                          Validate(false);
                      }
                      NotifyPayAnimationStart(unit);
                  }})
        .OnComplete({unit,
                     [this, unit] {
                         // Run as a routine because the notification may have to wait until
                         // `allowDispatchAnimationComplete` is true. Path finding does not wait
                         // for it.
                         uep->StartRoutine(NotifyPayAnimationComplete(unit));
                         RefreshPathFinding(unit);
                     }})
        .Link(this);
}

// A unit's own graph region takes precedence over its bounds, and a unit with neither changes
// nothing.
void OpeningUnitsControllerBase::RefreshPathFinding(const UnitView* unit) {
    if (const GraphUpdateScene* region = unit->graphUpdateScene()) {
        region->Apply();
    } else if (GraphUpdateBounds* bounds = unit->graphUpdateBounds()) {
        gridGraphsController->Scan(bounds);
    }
}

void OpeningUnitsControllerBase::TryUnlock(UnitView* unit, bool animateRequest, bool asRv) {
    UnitPaySection* section = unit->paySection();
    if (!MayUnlock(unit)) {
        section->SetState(PaySectionState::Locked);
        return;
    }
    // A section already unlocked is left as it is, so repeated layouts don't play its unlocking
    // again.
    if (section->state() == PaySectionState::Unlocked) {
        return;
    }
    // May run well after this call when the unlocking is animated, so the state is checked again
    // inside.
    const Callback<> unlock(section, [section, asRv] {
        if (section->state() == PaySectionState::Payed) {
            return;
        } // bought while its unlocking was being shown
        section->SetState(PaySectionState::Unlocked);
        if (asRv) {
            section->SetAsRv(true);
        }
    });
    if (animateRequest) {
        AnimateUnlock(unit, unlock);
    } else {
        unlock();
    }
}

// Every unit starts in the money list with its place in the whole list, and the video units are
// then moved out. With five units and video numbers {1}, the money list keeps indexes 0, 2, 3 and
// 4. If video buying is off, all units stay for money.
OpeningUnitsControllerBase::Offer OpeningUnitsControllerBase::SplitOffer(bool unlockRv) const {
    const UnitViewsBase& list = unitList();
    Offer offer;
    for (UnitView* unit : list.unitViews()) {
        offer.forMoney.push_back({unit, static_cast<int>(offer.forMoney.size())});
    }
    if (!unlockRv || !list.IsEnabledRvBuying()) {
        return offer;
    }

    std::vector<int> videoIndexes = list.unitNumsPayingViaRv();
    if (list.lastUnitPayedViaRv()) {
        // Taken before anything is moved out, while the size still equals the number of units.
        videoIndexes.push_back(static_cast<int>(offer.forMoney.size()) - 1);
    }
    for (const int index : videoIndexes) {
        // Searched by the stored index, because positions shift with each removal. An index that
        // is listed twice or out of range is not found and is skipped, so no unit is offered
        // twice.
        if (const auto found = std::ranges::find(offer.forMoney, index, &ListedUnit::index);
            found != offer.forMoney.end()) {
            offer.forVideo.push_back(*found);
            offer.forMoney.erase(found);
        }
    }
    return offer;
}

// The amount paid and the price are both set before the remainder is read, since it depends on
// them.
bool OpeningUnitsControllerBase::ShowPrice(UnitView* unit, int payed, int priceIndex) const {
    UnitPaySection& section = *unit->paySection();
    section.SetPayed(payed);
    section.SetPrice(GetUnitPrice(priceIndex));
    return section.leftToPay() > 0;
}

void OpeningUnitsControllerBase::ShowAsPayed(UnitView* unit) {
    unit->paySection()->SetState(PaySectionState::Payed);
    unit->Activate();
}

void OpeningUnitsControllerBase::ShowAsLocked(UnitView* unit) const {
    unit->paySection()->SetState(unitList().IsHideWhenLocked() ? PaySectionState::Hidden : PaySectionState::Locked);
}

// Must follow the other steps, as it judges by the states they have set. If a paid unit is
// followed by two unpaid video units, the first stays visible and the second is hidden. An unpaid
// video unit at the head of the list is hidden too, since no paid unit comes before it.
void OpeningUnitsControllerBase::HideUnreachedVideoUnits(bool unlockRv) const {
    if (!unlockRv || !unitList().IsEnabledRvBuying() || !unitList().IsHideWhenLocked()) {
        return;
    }
    bool previousIsPayed = false;
    for (const UnitView* unit : unitList().unitViews()) {
        UnitPaySection& section = *unit->paySection();
        const bool isPayed = section.state() == PaySectionState::Payed;
        if (section.isRv() && !isPayed && !previousIsPayed) {
            section.SetState(PaySectionState::Hidden);
        }
        previousIsPayed = isPayed;
    }
}

}
