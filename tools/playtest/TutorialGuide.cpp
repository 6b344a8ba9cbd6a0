/*
 * Leads the player by the arrow in the scene, and lists what else is usable meanwhile. Choose
 * keeps its state between calls, in game time: a moved arrow sets a new target, arrival starts a
 * wait, and a wait that runs out starts a short walk back. OutOfTurn keeps a separate memory of
 * the pay spots under the arrow, so it has to be called while the arrow is still over them.
 */
#include "TutorialGuide.h"

#include "GameCore.GameScene/LevelItems/CashierDesk/CashierDeskView.h"
#include "Injection/Context.h"
#include "KorvaltCore.Game/LevelSystem/LevelManager.h"
#include "KorvaltCore.Game/RuntimeProperties/RuntimeProperty.h"
#include "KorvaltCore.IdleArcade/LevelItems/HintPointers.h"
#include "KorvaltCore.IdleArcade/LevelItems/Money/MoneyStorage.h"
#include "KorvaltCore.IdleArcade/LevelItems/MoneySuitcase/MoneySuitcase.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Products/DropAllTrigger.h"
#include "Scene/Scene.h"

namespace Playtest {

namespace {

/// Close enough to the arrow's foot to be standing under it.
constexpr float UnderArrowMetres = 0.45f;
/// How long a player stands under the arrow before deciding that nothing happens.
constexpr float PatienceSeconds = 5;
constexpr float StepBackMetres = 1.5f;
constexpr float StepBackSeconds = 1;

}

bool TutorialGuide::Running() {
    if (!KorvaltCore::Game::LevelManager::initialized() ||
        !KorvaltCore::Game::LevelManager::instance().sceneContext()) {
        return false;
    }
    // A container that doesn't hold this property counts as a store without a running tutorial.
    const auto* active = KorvaltCore::Game::LevelManager::instance()
                             .sceneContext()
                             ->container()
                             .TryResolve<KorvaltCore::Game::IsTutorialActiveRuntimeProperty>();
    return active && active->value();
}

Errand TutorialGuide::Choose(float gameSeconds, Vector3 at) {
    // The arrow that bobs over the target; the one at the character's feet only turns towards it.
    const auto* pointer = Scenes::Get().FindComponent<KorvaltCore::IdleArcade::DownPointer>();
    if (!pointer) {
        _hasTarget = false;
        return {Errand::Kind::Wait, at, true};
    }
    Vector3 foot = pointer->transform()->position();
    foot.y = 0;

    // A shift of more than 5 cm makes a new target and drops both timers, for which -1 means not
    // running. Smaller shifts leave the current try as it is.
    if (!_hasTarget || FlatDistance(foot, _target) > 0.05f) {
        _target = foot;
        _hasTarget = true;
        _cameFrom = at;
        _arrivedAt = -1;
        _backUntil = -1;
    }
    if (gameSeconds < _backUntil) {
        return {Errand::Kind::Follow, _cameFrom, false};
    }
    if (FlatDistance(at, _target) <= UnderArrowMetres) {
        if (_arrivedAt < 0) {
            _arrivedAt = gameSeconds;
        }
        // Arrival at 10 s runs out of patience just after 15 s, and the walk back then lasts about
        // a second. This call still returns the target; the next one turns the player round.
        if (gameSeconds - _arrivedAt > PatienceSeconds) {
            Vector3 back = _cameFrom - _target;
            back.y = 0;
            // From here on _cameFrom is the point to step back to: with the target at the origin
            // and the player come from (0, 0, 4), it is (0, 0, 1.5). Within 10 cm there is no
            // direction worth normalizing, so a fixed one is used.
            _cameFrom =
                _target + (glm::length(back) > 0.1f ? glm::normalize(back) : Vector3(0, 0, -1)) * StepBackMetres;
            _backUntil = gameSeconds + StepBackSeconds;
            _arrivedAt = -1;
        }
    }
    return {Errand::Kind::Follow, _target, true};
}

bool TutorialGuide::Shown(const Object* paySpot) const {
    return std::ranges::find(_shownPaySpots, paySpot, &Ref<Object>::get) != _shownPaySpots.end();
}

std::vector<std::string> TutorialGuide::OutOfTurn() {
    using namespace KorvaltCore::IdleArcade;
    // Runs before the search below, so that a spot the arrow has just reached is not reported in
    // the same call.
    if (const auto* pointer = Scenes::Get().FindComponent<DownPointer>()) {
        for (auto* section : Scenes::Get().FindComponents<PaySection>()) {
            if (FlatDistance(section->transform()->position(), pointer->transform()->position()) < UnderArrowMetres &&
                !Shown(section)) {
                _shownPaySpots.emplace_back(section);
            }
        }
    }
    std::vector<std::string> found;
    for (const auto* section : Scenes::Get().FindComponents<PaySection>()) {
        if (section->state() == PaySectionState::Unlocked && section->interactItem() &&
            section->interactItem()->isActiveAndEnabled() && !Shown(section)) {
            found.push_back(section->sceneObject()->path());
        }
    }
    for (const auto* trigger : Scenes::Get().FindComponents<DropAllTrigger>()) {
        found.push_back(trigger->sceneObject()->path());
    }
    const auto* desk = Scenes::Get().FindComponent<GameCore::GameScene::CashierDeskView>();
    // Without a desk this is null, and then no pile of money is exempt.
    const MoneyStorage* deskMoney = desk ? desk->moneyStorageModule()->moneyStorage() : nullptr;
    for (const auto* money : Scenes::Get().FindComponents<MoneyStorage>()) {
        // The save property is checked first, so the amount is asked for only once it is there.
        if (money != deskMoney && money->amountCollectedSaveProperty && money->amountCollected() > 0 &&
            money->interactItem() && money->interactItem()->isActiveAndEnabled()) {
            found.push_back(money->sceneObject()->path());
        }
    }
    for (const auto* suitcase : Scenes::Get().FindComponents<MoneySuitcaseView>()) {
        found.push_back(suitcase->sceneObject()->path());
    }
    return found;
}

}
