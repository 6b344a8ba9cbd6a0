/*
 * Piles visitors on the character's shoulder and limits how many can be picked up. A stacked
 * visitor joins the carrier's list, is parented to its container, shrinks to nothing for a moment
 * and then drops onto the pile, at a height taken from the list's size. `_landing` holds the
 * drops, so that several visitors come down one after another and a removed one stops falling. As
 * a validator, the class cuts the visitors on offer to the free places. When the character
 * interacts with a product storage, the whole pile is dropped.
 */
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/LayOnShoulderVisitorsStackingController.h"

#include "KorvaltCore.IdleArcade/Controllers/VariousContext/VisitorsCollection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Interaction/InteractItem.h"
#include "KorvaltCore.IdleArcade/LevelItems/Products/StackingCarrier.h"
#include "KorvaltCore.IdleArcade/LevelItems/Storages/ProductStorage.h"
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorCharacterView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorsStackingCarriers.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"
#include "KorvaltCore.IdleArcade/Models/VisitorCharacterModel.h"
#include "KorvaltCore.Plugins/Extensions/NumberExtensions.h"
#include "Scene/Transform.h"
#include "Tweening/Ease.h"

namespace KorvaltCore::IdleArcade {

namespace {

constexpr float PoseSeconds = 0.2f;
constexpr float HiddenSeconds = 0.1f;
constexpr float LayerHeight = 0.3f;
constexpr float DropHeight = 0.4f;
constexpr float DropSeconds = 0.5f;
constexpr float DropStagger = 0.1f;
constexpr float DropDelay = 0.02f;
constexpr float MaxTiltDegrees = 3;

}

void LayOnShoulderVisitorsStackingController::Construct() {
    VisitorsStackingController::Construct();
    hub->Get<IASgnl::ProductStorageSignals::Interact>().On(
        this, [this](InteractorCharacterModel* character, ProductStorage*) {
            if (interactor == character) {
                DropAll();
            }
        });
}

bool LayOnShoulderVisitorsStackingController::StackInternal(const VisitorPtr& visitor) {
    if (!carrier->HasSpace()) {
        Log::Error("No space in carriers!");
        visitor->collection->Remove(visitor);
        return false;
    }
    // Asked before the visitor is added, so that the pose is switched on by the first one alone.
    if (carrier->IsEmpty()) {
        carrier->carryOnShoulder()->ApplyAsTrigger();
        carrier->carryOnShoulder()->SetLayerWeight(1, PoseSeconds);
    }
    carrier->visitors.push_back(visitor);

    Transform* body = visitor->view->transform();
    body->SetParent(carrier->container());
    // The scale is captured here, before the next line sets it to zero; in the other order the
    // visitor would be restored to nothing.
    Tween::DelayedCall(HiddenSeconds, {body, [body, scale = body->localScale().x] { body->SetLocalScale(scale); }});
    body->SetLocalScale(0);
    hub->Get<IASgnl::VisitorStackingSignals::Start>().Dispatch(visitor);
    Land(visitor);
    return true;
}

void LayOnShoulderVisitorsStackingController::Land(const VisitorPtr& visitor) {
    Transform* body = visitor->view->transform();
    // The third visitor rests at 0.3 * 2 = 0.6 and starts its drop from 1.0.
    const float height = LayerHeight * static_cast<float>(carrier->visitors.size() - 1);
    body->SetLocalPosition({0, height + DropHeight, 0});
    body->SetLocalEulerAngles(Vector3(NumberExtensions::RandomFromNegative(MaxTiltDegrees)));

    std::erase_if(_landing, [](const auto& landing) { return !landing.second.IsActive(); });
    // With two drops still active, this one waits 2 * 0.1 + 0.02 = 0.22 seconds. Complete goes out
    // when the drop starts, not when it lands; the haptic marks the landing.
    const Tween drop =
        Tween::LocalMoveY(body, height, DropSeconds)
            .Ease(Ease::OutBack)
            .Delay(static_cast<float>(_landing.size()) * DropStagger + DropDelay)
            .OnStart(
                {this, [this, visitor] { hub->Get<IASgnl::VisitorStackingSignals::Complete>().Dispatch(visitor); }})
            .OnComplete({this, [this] {
                             if (carrier->hapticService) {
                                 carrier->hapticService->Selection();
                             }
                         }});
    _landing.emplace_back(visitor, drop);
}

void LayOnShoulderVisitorsStackingController::RemoveInternal(const VisitorPtr& visitor) {
    for (const auto& [landing, drop] : _landing) {
        if (landing == visitor) {
            drop.Kill();
        }
    }
    std::erase(carrier->visitors, visitor);
    if (carrier->IsEmpty()) {
        carrier->carryOnShoulder()->SetLayerWeight(0, PoseSeconds);
    }
}

void LayOnShoulderVisitorsStackingController::DropAllInternal() {
    // A copy, because RemoveInternal erases from the carrier's own list. onChange follows once,
    // after the last removal.
    for (const VisitorPtr& visitor : std::vector(carrier->visitors)) {
        RemoveInternal(visitor);
    }
    onChange.Dispatch();
}

void LayOnShoulderVisitorsStackingController::ValidateItems(std::vector<Ref<InteractItem>>& items) {
    std::vector<InteractItem*> candidates;
    std::ranges::copy_if(items, std::back_inserter(candidates),
                         [](InteractItem* item) { return dynamic_cast<VisitorInteractItem*>(item) != nullptr; });
    // With capacity 5 and 3 carried, 2 places are free: of four visitors on offer, the two nearest
    // stay. Other kinds of item are untouched.
    const auto free = std::max<std::ptrdiff_t>(0, carrier->capacity() - std::ssize(visitors));
    if (carrier->capacity() == StackingCarrier::Unlimited || free >= std::ssize(candidates)) {
        return;
    }

    const Vector3 position = interactor->view->transform()->position();
    std::ranges::stable_sort(candidates, {}, [&](const InteractItem* item) {
        return glm::distance(item->transform()->position(), position);
    });
    for (InteractItem* tooMany : std::span(candidates).subspan(free)) {
        std::erase(items, tooMany);
    }
    // With no visitors on offer the method has already returned, so a full carrier stays silent
    // until one is within reach.
    if (free == 0) {
        hub->Get<IASgnl::Misc::Max>().Dispatch(position);
    }
}

void LayOnShoulderVisitorsStackingController::Inject(Injector& inject) {
    VisitorsStackingController::Inject(inject);
    inject(carrier);
}

}
