/*
 * Measures how far a store has got and whether its people keep moving, by polling the live scene.
 * The free functions read afresh on each call: the money total, a tally of purchases still open by
 * kind, and the levels reached on the mats. PeopleWatch works differently, keeping a record per
 * assistant and per visitor between calls to Update, which charges the time since the previous
 * call to whoever had work or stood still. The trace and the counters read only what Update has
 * stored about deliveries and work, so they are as fresh as its last call. Apart from the money
 * total, everything here finds its subjects by component type across the scene.
 */
#include "Progress.h"

#include "GameCore.GameScene/Controllers/ExhibitionContext/ExhibitionStagesUpgradeController.h"
#include "GameCore.GameScene/Controllers/ObjectContext/Assistants/AssistantsSpawnController.h"
#include "GameCore.GameScene/Controllers/ObjectContext/Assistants/AssistantsWorkController.h"
#include "GameCore.GameScene/Controllers/SceneContext/ExhibitionSlotSelectController.h"
#include "GameCore.GameScene/LevelItems/AssistantsHireSpotView.h"
#include "GameCore.GameScene/LevelItems/Characters/AssistantCharacterView.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionSlotUnitView.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionStage.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionUnitView.h"
#include "Injection/Context.h"
#include "KorvaltCore.Game/Controllers/UpgradesController.h"
#include "KorvaltCore.Game/LevelSystem/LevelManager.h"
#include "KorvaltCore.Game/Models/PlayerSoftCurrencyCollectModel.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Products/ArrangedCarriers.h"
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/Room.h"
#include "KorvaltCore.IdleArcade/LevelItems/Upgrades/UpgradesInteractItem.h"
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorCharacterView.h"
#include "Scene/Scene.h"

#include <set>

namespace Playtest {

using namespace GameCore::GameScene;

namespace {

/// Far enough to count as having moved, rather than shuffled on the spot.
constexpr float MovedMetres = 0.3f;

// The name returned becomes a key of the tally in LeftToBuy. Anything that is not a slot,
// exhibition or room is counted as storage, so a new kind of unit needs its own test here.
std::string KindOf(const UnitView& unit) {
    if (dynamic_cast<const ExhibitionSlotUnitView*>(&unit)) {
        return "slot";
    }
    if (dynamic_cast<const ExhibitionUnitView*>(&unit)) {
        return "exhibition";
    }
    if (dynamic_cast<const Room*>(&unit)) {
        return "room";
    }
    return "storage";
}

// An assistant without a hands component counts as carrying nothing.
int Carried(const AssistantCharacterView& assistant) {
    const auto* hands = assistant.GetComponentInChildren<InteractorCharacterHandsProductsCarrier>();
    return hands ? static_cast<int>(hands->products().size()) : 0;
}

/// The upgrades sold on the store's mats, each once however many mats sell it.
std::set<const KorvaltCore::Game::UpgradePropertyModel*> MatUpgrades() {
    auto* upgrades = KorvaltCore::Game::LevelManager::instance()
                         .sceneContext()
                         ->container()
                         .Resolve<KorvaltCore::Game::UpgradesController>();
    // The set holds model pointers, so two mats offering the same upgrade yield one entry. Its
    // order follows addresses and may differ between runs; both callers only add up the entries,
    // so that does not matter to them.
    std::set<const KorvaltCore::Game::UpgradePropertyModel*> models;
    for (const auto* mat : Scenes::Get().FindComponents<UpgradesInteractItem>(true)) {
        if (upgrades && mat->upgradesGroup()) {
            for (const auto& config : mat->upgradesGroup()->propertyConfigs) {
                if (const auto* model = upgrades->GetModel(config)) {
                    models.insert(model);
                }
            }
        }
    }
    return models;
}

}

// Gives 0 when no currency model is resolved, which a caller cannot tell from an empty purse.
double Balance() {
    auto* money = KorvaltCore::Game::LevelManager::instance()
                      .sceneContext()
                      ->container()
                      .Resolve<KorvaltCore::Game::PlayerSoftCurrencyCollectModel>();
    return money ? money->total() : 0;
}

// Kinds with nothing left are absent rather than present with a zero, so an empty map means that
// nothing is left to buy.
std::map<std::string, int> LeftToBuy() {
    std::map<std::string, int> left;
    for (const auto* stages : Scenes::Get().FindComponents<ExhibitionStages>(true)) {
        if (stages->upgradeController && !stages->upgradeController->IsMax()) {
            // Adds one for each set of stages below its maximum, however many tiers that set still
            // has to go.
            ++left["tier"];
        }
    }
    for (const auto* section : Scenes::Get().FindComponents<UnitPaySection>(true)) {
        const UnitView* unit = section->unitView();
        if (section->isRv() || !unit || unit->isActive) {
            continue;
        }
        // The slots of a tier that is not shown are bought with its replacement.
        if (const auto* stage = unit->GetComponentInParent<ExhibitionStage>();
            stage && !stage->sceneObject()->activeSelf()) {
            continue;
        }
        ++left[KindOf(*unit)];
    }
    // Whatever else still has a pay spot up: storage upgrades, hire spots, a room's pay spot still locked.
    for (const auto* section : Scenes::Get().FindComponents<UpgradePaySection>()) {
        // An upgrade spot at its last level stays, showing "MAX", with its item switched off.
        const bool inReach = section->interactItem() && section->interactItem()->isActiveAndEnabled();
        // Pay spots under an ExhibitionStages are left out because the first loop has already
        // counted them as a tier.
        if (!section->isRv() && section->state() != PaySectionState::Payed && inReach &&
            !section->GetComponentInParent<ExhibitionStages>()) {
            ++left["upgrade spot"];
        }
    }
    for (const auto* model : MatUpgrades()) {
        if (!model->isMaxLevel()) {
            // Counts levels, not upgrades: a model at level 2 of 5 adds 3.
            left["player upgrade"] += model->maxLevel() - model->level();
        }
    }
    return left;
}

// Sums the current levels of the distinct mat upgrades: models at levels 2 and 3 give 5, even if
// two mats sell one of them.
int MatUpgradeLevels() {
    int levels = 0;
    for (const auto* model : MatUpgrades()) {
        levels += model->level();
    }
    return levels;
}

// Entries come out in the map's key order, so two slots and one tier read "2 slot, 1 tier". The
// text being still empty marks the first entry, which takes no comma.
std::string Describe(const std::map<std::string, int>& left) {
    std::string text;
    for (const auto& [kind, count] : left) {
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", count, kind);
    }
    return text.empty() ? "nothing" : text;
}

void PeopleWatch::Update(double now) {
    // The exchange stores the new time while handing back the old one, so each interval is charged
    // once. A second call with the same time adds zero seconds.
    const double seconds = now - std::exchange(_updatedAt, now);
    for (const auto* hireSpot : Scenes::Get().FindComponents<AssistantsHireSpotView>(true)) {
        auto* context = hireSpot->GetComponentInParent<Context>();
        auto* hiring = context ? context->container().TryResolve<AssistantsSpawnController>() : nullptr;
        auto* work = context ? context->container().TryResolve<AssistantsWorkController>() : nullptr;
        if (!hiring || !work) {
            continue;
        }
        // Both answers are taken once per hire spot and shared by all its assistants in the loop
        // below.
        const bool slotToFill = work->HasSlotToFill();
        const bool cratesInStorage = work->GetProductStorage() != nullptr;
        for (const Ref<AssistantCharacterView>& view : hiring->assistants()) {
            if (!view) {
                continue;
            }
            auto known = std::ranges::find_if(_assistants, [&](const Assistant& each) { return each.view == view; });
            if (known == _assistants.end()) {
                // Crates already in hand at first sight become the baseline and are not
                // deliveries. The delivery time starts at now, so an assistant that has delivered
                // nothing is timed from when it was first seen.
                _assistants.push_back({.view = view, .carried = Carried(*view), .deliveredAt = now});
                continue;
            }
            // Crates leave an assistant's hands only into a slot.
            const int carried = Carried(*view);
            // A fall from 4 crates to 1 adds 3 deliveries and restarts the working time.
            if (carried < known->carried) {
                known->delivered += known->carried - carried;
                known->deliveredAt = now;
                known->workingSeconds = 0;
            } else if (known->hasWork) {
                // The flag still holds the previous update's answer here, so the interval counts
                // if there was work at its start. Time without work pauses the sum but does not
                // clear it: 20 s, a gap, then 5 s make 25 s.
                known->workingSeconds += seconds;
            }
            known->carried = carried;
            const auto* hands = view->GetComponentInChildren<InteractorCharacterHandsProductsCarrier>();
            const bool holdsStray = hands && std::ranges::any_of(hands->products(), [&](const auto& product) {
                                        return product && product->id() != work->crate()->id;
                                    });
            // Unlike the working time, this drops to zero as soon as no stray crate is held.
            known->strayCrateSeconds = holdsStray ? known->strayCrateSeconds + seconds : 0;
            // Must come after the working time is added, since it sets the flag for the next
            // interval. Work means an open slot plus a crate to put there, in hand or in storage.
            known->hasWork = slotToFill && (carried > 0 || cratesInStorage);
            if (!known->stalled &&
                (known->workingSeconds >= DeliverWithinSeconds || known->strayCrateSeconds >= DeliverWithinSeconds)) {
                // Never cleared here, so each assistant is warned about once and stays in the
                // stalled count even if it delivers later.
                known->stalled = true;
                const Vector3 at = view->transform()->position();
                Log::Warning("An assistant at ({:.1f}, {:.1f}) has {} for {:.0f} s.", at.x, at.z,
                             holdsStray ? "held a crate that none of its slots takes"
                                        : "had work and delivered nothing",
                             std::max(known->workingSeconds, known->strayCrateSeconds));
            }
        }
    }

    // A visitor waits where it stands until some furniture is there to choose: that time does not count.
    const auto* goods = KorvaltCore::Game::LevelManager::instance()
                            .sceneContext()
                            ->container()
                            .TryResolve<ExhibitionSlotSelectController>();
    // If no slot controller is resolved, goods are assumed to be there and standing time counts.
    const bool forSale = !goods || goods->IsThereSlotThatCanBeSelected();
    std::map<const VisitorCharacterView*, Visitor> seen;
    for (const VisitorCharacterView* view : Scenes::Get().FindComponents<VisitorCharacterView>()) {
        const Vector3 at = view->transform()->position();
        Visitor visitor{.at = at};
        if (const auto known = _visitors.find(view); known != _visitors.end()) {
            visitor = known->second;
            // The distance is taken from where the visitor was when its timing began, not from the
            // last update. Two steps of 0.2 m the same way therefore add up to 0.4 m and restart
            // the clock, while swaying within 0.3 m does not.
            if (glm::distance(visitor.at, at) > MovedMetres) {
                // Carrying the stuck mark over keeps a visitor that moves and stops again from
                // being counted twice.
                visitor = {.at = at, .stuck = visitor.stuck};
            } else if (forSale) {
                visitor.stoodSeconds += seconds;
            }
        }
        if (!visitor.stuck && visitor.stoodSeconds > StuckSeconds) {
            visitor.stuck = true;
            ++_stuckVisitors;
            const PathAgent& agent = *view->pathAgent();
            Log::Warning(
                "A visitor has stood at ({:.1f}, {:.1f}) for {:.0f} s, at {:.0f} s, bound for ({:.1f}, {:.1f}){}{}.",
                at.x, at.z, visitor.stoodSeconds, now, agent.destination().x, agent.destination().z,
                agent.reachedDestination() ? ", there" : "", agent.canMove ? "" : ", halted");
        }
        seen.emplace(view, visitor);
    }
    // Only visitors found in this pass are kept. The keys are plain pointers, so a record left
    // behind could be mistaken for that of a later visitor at the same address.
    _visitors = std::move(seen);
}

// Prints a line to stderr for each assistant whose view is still there. The index is its place in
// the stored list, which only grows, so a number stays with the same assistant even after others
// have gone.
void PeopleWatch::TraceAssistants(double now) const {
    for (std::size_t index = 0; index < _assistants.size(); ++index) {
        const Assistant& assistant = _assistants[index];
        if (!assistant.view) {
            continue;
        }
        const PathAgent& agent = *assistant.view->pathAgent();
        const Vector3 at = assistant.view->transform()->position();
        const Vector3 to = agent.destination();
        std::string held;
        if (const auto* hands = assistant.view->GetComponentInChildren<InteractorCharacterHandsProductsCarrier>()) {
            for (const auto& product : hands->products()) {
                held += " " + product->id();
            }
        }
        fmt::print(stderr,
                   "{:7.1f}s assistant {} at ({:5.1f}, {:5.1f}) to ({:5.1f}, {:5.1f}){}{} holds{} delivered {} last "
                   "{:.0f}s ago{}\n",
                   now, index, at.x, at.z, to.x, to.z, agent.reachedDestination() ? " reached" : "",
                   agent.canMove ? "" : " halted", held, assistant.delivered, now - assistant.deliveredAt,
                   assistant.hasWork ? fmt::format(", has work for {:.0f}s", assistant.workingSeconds) : ", no work");
    }
}

// In order of first sight, the same numbering as the trace uses, and including assistants whose
// view has gone.
std::vector<int> PeopleWatch::deliveries() const {
    std::vector<int> counts;
    counts.reserve(_assistants.size());
    for (const Assistant& assistant : _assistants) {
        counts.push_back(assistant.delivered);
    }
    return counts;
}

// Leaves out assistants that are gone or had no work at the last update, so idle ones do not hold
// the count up.
int PeopleWatch::waitingForFirstDelivery() const {
    return static_cast<int>(std::ranges::count_if(_assistants, [](const Assistant& assistant) {
        return assistant.view && assistant.delivered == 0 && assistant.hasWork;
    }));
}

// Counts everyone who has ever stalled, not just those stalled at present.
int PeopleWatch::stalledAssistants() const {
    return static_cast<int>(
        std::ranges::count_if(_assistants, [](const Assistant& assistant) { return assistant.stalled; }));
}

}
