/*
 * Turns a character's stops and sensor touches into item interactions. Coming to rest after a real
 * walk gathers candidates in `_interactItemsResult`, narrows them by priority and validators, and
 * puts the survivors in a hub that fires at once or after its pop-ups have filled. Instant items
 * that are not continued can also fire in passing, without a hub. Fired items that repeat are run
 * again after a pause. Starting to move undoes this: tweens with this controller's id are killed,
 * hubs cleared and fired items told to stop.
 */
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/InteractionController.h"

#include "KorvaltCore.Game/Views/UI/WorldSpaceToCanvasSpace.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/CharacterView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Interaction/InteractItem.h"
#include "KorvaltCore.IdleArcade/LevelItems/Interaction/InteractSpot.h"
#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"
#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"
#include "KorvaltCore.IdleArcade/UI/IconPopUps.h"
#include "Physics/Physics.h"
#include "Scene/Transform.h"
#include "Tweening/Ease.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::IdleArcade {

namespace {

/// A walk that never takes the character farther than this from where it started is a twitch of the finger: stopping
/// after it starts nothing.
constexpr float MinWalkedDistance = 0.25f;

// Finds the item a collider stands for. An item that uses spots is reached through the colliders
// of those spots alone, so its other colliders give null.
InteractItem* ItemOf(const Collider* collider) {
    if (collider->GetComponent<InteractionIgnore>()) {
        return nullptr;
    }
    auto* item = collider->GetComponentInParent<InteractItem>();
    const auto isThisSpot = [&](const InteractSpot* spot) { return spot && spot->collider() == collider; };
    return item && (!item->UseSpots() || std::ranges::any_of(item->spots(), isThisSpot)) ? item : nullptr;
}

bool Contains(const std::vector<Ref<InteractItem>>& items, const InteractItem* item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

}

void InteractionController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(popUpsController);
    inject(interactor);
    inject(validators);
    inject.Optional(hapticService);
}

void InteractionController::Construct() {
    InteractorCharacterView& view = *interactor->view;
    view.onStartMoving.On(this, &InteractionController::OnStartMoving);
    // Stops are heard only while interactions are allowed, but starts are heard regardless, so
    // whatever has begun is still cleaned up.
    view.onStopMoving.On(this, &InteractionController::OnStopMoving)->When([this] {
        return interactor->allowInteractions();
    });
    view.surroundSensor()->onTriggerEnter.Add(this, &InteractionController::OnSensorTouch);
}

void InteractionController::Tick() {
    if (interactor->view->isMoving()) {
        TrackWalk();
    }
}

void InteractionController::TrackWalk() {
    const float distance = glm::distance(interactor->view->transform()->position(), _startMovingPosition);
    _farthestFromStart = std::max(_farthestFromStart, distance);
}

void InteractionController::OnStartMoving() {
    // The fills and repeats carry this id. They go first, so that none can fire a hub that is
    // being cleared.
    Tween::Kill(this);
    for (const HubPtr& group : std::exchange(_interactionHubs, {})) {
        Clear(*group);
    }
    _interactItemsResult.clear();
    // One stop goes out per firing: an item that fired three times is stopped three times. The
    // list is moved out of the member before the calls, so they can't disturb the loop.
    for (InteractItem* item : std::exchange(_stopInteractionItems, {})) {
        if (item) {
            item->StopInteraction(interactor);
        }
    }
    _repeatableItems.clear();
    _startMovingPosition = interactor->view->transform()->position();
    _farthestFromStart = 0;
}

void InteractionController::OnStopMoving() {
    _interactItemsResult.clear();
    // Measures the end point too, as the last tick may have come before the final step.
    TrackWalk();
    if (_farthestFromStart <= MinWalkedDistance) {
        return;
    }
    const InteractorCharacterView& view = *interactor->view;
    const SphereCollider& sensor = *view.surroundSensor();
    const int found =
        Physics::OverlapSphere(sensor.transform()->TransformPoint(sensor.center()), sensor.radius(), _surroundings);
    for (const Collider* collider : std::span(_surroundings).first(found)) {
        // An item with several colliders in the sphere turns up several times; IsValid turns down
        // the repeats because the first is already in the result.
        if (InteractItem* item = ItemOf(collider); IsValid(item)) {
            _interactItemsResult.emplace_back(item);
        }
    }
    FilterAndProcess();
}

void InteractionController::OnSensorTouch(Collider* collider) {
    InteractItem* item = ItemOf(collider);
    if (interactor->allowInteractions()) {
        FireIfInstant(item);
    }
    if (interactor->allowInteractions() && !interactor->view->isMoving() && IsValid(item)) {
        _interactItemsResult = {item};
        FilterAndProcess();
    }
}

void InteractionController::FireIfInstant(InteractItem* item) {
    if (!IsValid(item) || !item->instant() || item->continued()) {
        return;
    }
    // The result list is borrowed so that Filter and its validators can veto this one item, and is
    // emptied again either way.
    _interactItemsResult = {item};
    Filter();
    if (!_interactItemsResult.empty()) {
        FireItem(item);
    }
    _interactItemsResult.clear();
}

bool InteractionController::IsValid(InteractItem* item) const {
    return item && item->enabled() && item->CanInteract(interactor) && !Contains(_interactItemsResult, item) &&
           std::ranges::none_of(_interactionHubs, [&](const HubPtr& group) { return Contains(group->items, item); });
}

void InteractionController::Filter() {
    auto& items = _interactItemsResult;
    if (items.empty()) {
        return;
    }
    // With priorities 1, 3 and 3 the two 3s stay, and if one of them is instant it is kept alone.
    // Validators come last, so if they refuse everything that is left, the lower priorities get no
    // second chance.
    const int highest = std::ranges::max(items, {}, &InteractItem::priority)->priority();
    std::erase_if(items, [&](const InteractItem* item) { return item->priority() != highest; });
    if (const auto instant = std::ranges::find_if(items, &InteractItem::instant); instant != items.end()) {
        items = {*instant};
    }
    for (const auto& validator : validators) {
        validator->ValidateItems(items);
    }
}

void InteractionController::FilterAndProcess() {
    Filter();
    if (_interactItemsResult.empty()) {
        return;
    }
    const HubPtr group = _interactionHubs.emplace_back(std::make_shared<InteractionHub>());
    group->items = _interactItemsResult;
    if (hapticService) {
        hapticService->Selection();
    }
    Run(group);
}

void InteractionController::Run(const HubPtr& group) {
    std::erase(group->items, nullptr);
    if (group->items.empty()) {
        return;
    }
    // The first item decides for the whole group. A repeated group can mix both kinds, since
    // repeats are pooled in one list.
    if (group->items.front()->instant()) {
        Fire(group);
    } else {
        Fill(group);
    }
}

void InteractionController::Fill(const HubPtr& group) {
    float duration = 0;
    for (InteractItem* item : std::vector(group->items)) {
        const Ref popUp = popUpsController->SpawnForWorld<InteractPopUp>();
        popUp->SetFillAmount(0);
        popUp->AppearOver(item->popUpPoint(), item->popUpIcon());
        group->popUps.emplace_back(popUp, item);
        item->onShowPopUp.Dispatch();
        // The slowest item sets the pace: timeouts of 0.5 and 1.2 give one fill of 1.2 seconds. If
        // none is above zero, the timeout from the settings is used.
        duration = std::max(duration, item->interactTimeout());
    }

    // The hub is captured by shared pointer, so it outlives its removal from `_interactionHubs`
    // for as long as a tween still holds it.
    const auto showFill = [group](float fill) {
        for (const auto& [popUp, item] : group->popUps) {
            popUp->SetFillAmount(fill);
        }
    };
    Tween::Value(0, 1, duration > 0 ? duration : InteractSettings::def()->interactTimeout, {this, showFill})
        .Ease(Ease::Linear)
        .Link(level)
        .Id(this)
        .OnComplete({this, [this, group] { Fire(group); }});
}

void InteractionController::Fire(const HubPtr& group) {
    for (InteractItem* item : std::vector(group->items)) {
        if (item) {
            FireItem(item);
        }
    }
    Clear(*group);

    std::erase_if(_repeatableItems, [&](InteractItem* item) { return !item || !item->CanInteract(interactor); });
    // Must follow Clear, which empties the list. The hub then holds what can still repeat, so
    // IsValid keeps those items out of new hubs.
    group->items = _repeatableItems;
    if (!group->items.empty()) {
        Tween::DelayedCall(InteractSettings::def()->repeatTimeout, {this, [this, group] { Run(group); }}).Id(this);
    }
}

void InteractionController::FireItem(InteractItem* item) {
    item->Interact(interactor);
    _stopInteractionItems.emplace_back(item);
    if (item->repeatable() && !Contains(_repeatableItems, item)) {
        _repeatableItems.emplace_back(item);
    }
}

void InteractionController::Clear(InteractionHub& group) {
    for (const auto& pair : std::exchange(group.popUps, {})) {
        const Ref<InteractPopUp>& popUp = pair.first;
        WorldSpaceToCanvasSpace& anchor = *popUp->worldSpace();
        if (const Transform* followed = anchor.followWorldObject()) {
            // Leaves the pop-up where its item was, so that it disappears in place once it no
            // longer follows.
            anchor.SetWorldPosition(followed->position());
        }
        anchor.SetFollowWorldObject(nullptr);
        popUp->DisappearAnimation().OnComplete({this, [this, popUp, item = pair.second] {
                                                    // The item can be gone by the end of the animation;
                                                    // the pop-up is given back regardless.
                                                    if (item) {
                                                        item->onHidePopUp.Dispatch();
                                                    }
                                                    popUpsController->Despawn(popUp.get());
                                                }});
    }
    group.items.clear();
}

}
