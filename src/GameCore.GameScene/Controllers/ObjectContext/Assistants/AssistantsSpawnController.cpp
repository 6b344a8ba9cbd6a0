/*
 * Sells assistants one by one and keeps the number hired in the room's save record. The hire spot
 * stays hidden until two exhibitions are open. A payment raises the count and validates;
 * validation creates whichever characters the count has and the scene lacks, so restored and newly
 * bought assistants take the same path. Each one grows in at the hire spot and is then handed to
 * the work controller.
 */
#include "GameCore.GameScene/Controllers/ObjectContext/Assistants/AssistantsSpawnController.h"

#include "GameCore.GameScene/Controllers/ObjectContext/Assistants/AssistantsWorkController.h"
#include "GameCore.GameScene/Controllers/RoomContext/ExhibitionsOpeningController.h"
#include "GameCore.GameScene/Controllers/SceneContext/ActionAttentionAnimationController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySpot.h"
#include "KorvaltCore.IdleArcade/Misc/PaySectionState.h"
#include "Scene/SceneObject.h"
#include "Tweening/Tween.h"

namespace GameCore::GameScene {

namespace {

/// Before the room's other services have laid themselves out.
constexpr float StartDelaySeconds = 0.25f;
constexpr float RestoredAssistantsApartSeconds = 0.5f;
constexpr float GrowInSeconds = 0.5f;
constexpr int ExhibitionsToHire = 2;
constexpr float AttentionCameraDistance = 12;
constexpr int AttentionStartDelayMs = 100;

}

void AssistantsSpawnController::Inject(Injector& inject) {
    PayingController::Inject(inject);
    inject(rooms);
    inject(room);
    inject(characterFactory);
    inject(hireSpotView);
    inject(workController);
    inject(exhibitionsOpeningController);
    inject(actionAttentionAnimationController);
}

void AssistantsSpawnController::Construct() {
    // The room's id is part of the key, so each room keeps its own count.
    _saveData = std::make_shared<SequentialOpeningUnitsSaveData>(room->id() + "Assistants", 0);
    PayingController::Construct();
    const auto& list = rooms->list();
    // The room's position in the list makes its assistants dearer or cheaper by level: the third
    // room has offset 2.
    _priceOffset = static_cast<int>(std::find(list.begin(), list.end(), room.get()) - list.begin());
    Subscribe(hireSpotView->paySection());
}

void AssistantsSpawnController::Initialize() {
    if (exhibitionsOpeningController->GetActiveCount() < ExhibitionsToHire) {
        hireSpotView->sceneObject()->SetActive(false);
        exhibitionsOpeningController->onPayAnimationComplete.On(this, &AssistantsSpawnController::OnExhibitionOpened)
            ->OffWhen([this] { return exhibitionsOpeningController->GetActiveCount() >= ExhibitionsToHire; }, true);
    } else {
        hireSpotView->sceneObject()->SetActive(true);
    }
    Tween::DelayedCall(StartDelaySeconds, {this, [this] { PayingController::Initialize(); }});
}

void AssistantsSpawnController::OnExhibitionOpened(ExhibitionUnitView* /*exhibition*/) {
    // Equality, not "at least", so the camera presentation is not repeated for a third exhibition.
    if (exhibitionsOpeningController->GetActiveCount() == ExhibitionsToHire) {
        AppearAnimation();
    }
}

void AssistantsSpawnController::AppearAnimation() {
    actionAttentionAnimationController->AnimateScaleUpAndPulse(
        hireSpotView->paySection()->transform(), AttentionCameraDistance,
        {this, [this] { hireSpotView->sceneObject()->SetActive(true); }}, {}, {}, AttentionStartDelayMs);
}

void AssistantsSpawnController::ValidateInternal(bool /*animateRequest*/) {
    // A damaged save may claim any number hired; a room has room for its few.
    const int hired = std::min(record().payedCount(), MostAssistants);
    // With three hired and none created, three follow at 0, 0.5 and 1 s; after a purchase one is
    // missing and comes without delay. A count below the number created removes nobody.
    const int missing = hired - static_cast<int>(_assistantCharacters.size());
    for (int i = 0; i < missing; ++i) {
        Create(static_cast<float>(i) * RestoredAssistantsApartSeconds);
    }

    UpgradePaySection& section = *hireSpotView->paySection();
    if (record().payedCount() >= MostAssistants) {
        // Closed for good, and read as done rather than as waiting for something.
        section.SetState(PaySectionState::Locked);
        section.paySpot()->ShowMaxed();
        return;
    }
    section.SetState(PaySectionState::Unlocked);
    // The level counts from 1: offset 2 with one assistant hired asks for level 2 + 1 + 1 = 4.
    section.SetPrice(
        hireSpotView->priceUpgradeConfig()->valueConfig.CalculateToInt(_priceOffset + record().payedCount() + 1));
    section.SetPayed(record().payed());
}

void AssistantsSpawnController::SavePayedAmountInternal(PaySection* section) {
    if (section == hireSpotView->paySection()) {
        record().SetPayed(section->payed());
    }
}

void AssistantsSpawnController::OnPayed(PaySection* section) {
    if (section != hireSpotView->paySection()) {
        return;
    }
    // Count and amount are both updated before validating, because validation reads them back.
    // Were the old amount left in the record, the next assistant would start out partly paid.
    record().SetPayedCount(record().payedCount() + 1);
    record().SetPayed(0);
    Validate(false);
}

void AssistantsSpawnController::Create(float delay) {
    AssistantCharacterView* assistant = characterFactory->Create();
    Transform* body = assistant->transform();
    body->SetLocalPosition(Vector3(0));
    body->SetLocalRotation(Quaternion(1, 0, 0, 0));
    body->SetPosition(hireSpotView->transform()->position());
    body->SetLocalScale(Vector3(0));
    // Listed at once, before the growth ends, so a validation in the meantime counts this
    // assistant and does not create another.
    _assistantCharacters.emplace_back(assistant);
    // Work begins only after the delay and the growth, when the assistant has its full size.
    Tween::Scale(body, 1.0f, GrowInSeconds)
        .Ease(Ease::OutBack)
        .Delay(delay)
        .Id(this)
        .OnComplete({assistant, [this, assistant] { workController->Run(assistant); }});
}

}
