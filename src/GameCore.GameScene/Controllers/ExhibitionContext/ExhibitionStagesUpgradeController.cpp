/*
 * Shows the tier whose index is the current rate and sells the next one. Start lays the tiers out
 * and listens for opened slots; when the shown tier's last slot opens, the pay section appears. A
 * purchase leads to Next, which animates the old tier out and the new one in, and OnSwapComplete
 * then hides the old tier, updates navigation and offers the following upgrade if it is already
 * due. The hub gets the start and the completion of each swap through the two signals connected in
 * Construct.
 */
#include "GameCore.GameScene/Controllers/ExhibitionContext/ExhibitionStagesUpgradeController.h"

#include "GameCore.GameScene/Controllers/SceneContext/ActionAttentionAnimationController.h"
#include "GameCore.GameScene/Controllers/StageContext/ExhibitionSlotsOpeningController.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionSlotUnitView.h"
#include "GameCore.GameScene/Misc/GCSgnl.h"
#include "GameCore.GameScene/Misc/GCStr.h"
#include "KorvaltCore.IdleArcade/LevelItems/Navigation/GraphUpdateBounds.h"
#include "KorvaltCore.IdleArcade/Misc/PaySectionState.h"
#include "Navigation/GraphUpdateScene.h"
#include "Tweening/Tween.h"

namespace GameCore::GameScene {

namespace {

constexpr int StartOrder = 100;

}

void ExhibitionStagesUpgradeController::Inject(Injector& inject) {
    UpgradePayingController::Inject(inject);
    inject(stages);
    inject(gridGraphsController);
    // May stay null; AppearPaySection then grows the spot in without a camera.
    inject.Optional(actionAttentionAnimationController);
    inject(initializeInOrderController);
    inject.Value(roomExhibitionBaseSaveKey, GCStr::RoomExhibitionBaseSaveKey);
}

void ExhibitionStagesUpgradeController::Construct() {
    stages->upgradeController = this;
    UpgradePayingController::Construct();
    onUpgradeStart.On(&hub->Get<GCSgnl::ExhibitionStagesSignals::UpgradeStart>(),
                      &GCSgnl::ExhibitionStagesSignals::UpgradeStart::Dispatch);
    onUpgradeComplete.On(&hub->Get<GCSgnl::ExhibitionStagesSignals::UpgradeComplete>(),
                         &GCSgnl::ExhibitionStagesSignals::UpgradeComplete::Dispatch);
    UpgradePaySection* section = stages->upgradePaySection();
    Subscribe(section);
    // Brings back a part payment made earlier towards the next tier.
    section->SetPayed(GetSavePayed());
    section->SetState(PaySectionState::Unlocked);
    initializeInOrderController->Add({this, &ExhibitionStagesUpgradeController::Start}, StartOrder);
}

void ExhibitionStagesUpgradeController::Start() {
    Validate(false);
    // With three tiers the last upgradable rate is min(2, 2) = 2, with two tiers min(2, 1) = 1.
    // From there on nothing is left to sell, so no slot needs listening to.
    if (rate() >= lastUpgradableRate()) {
        return;
    }
    for (const ExhibitionStage* stage : *stages) {
        if (stage->slots().empty() || !stage->slots().front()->openingController) {
            continue;
        }
        // One subscription per tier, on the opening controller of its first slot. The condition
        // looks at the shown tier when a slot opens, so openings before the last one are ignored.
        stage->slots()
            .front()
            ->openingController->onPayAnimationComplete.On(this, &ExhibitionStagesUpgradeController::OnSlotOpened)
            ->When([this] { return IsShouldBeActive(); })
            ->OffWhen([this] { return rate() >= lastUpgradableRate(); }, true);
    }
}

void ExhibitionStagesUpgradeController::OnSlotOpened(ExhibitionSlotUnitView* /*slot*/) {
    AppearPaySection();
}

ExhibitionStage* ExhibitionStagesUpgradeController::currentStage() const {
    // Null once the rate is past the last tier; callers must check for it.
    return rate() < stages->Count() ? (*stages)[rate()].get() : nullptr;
}

int ExhibitionStagesUpgradeController::GetActiveSlotsCount() const {
    const ExhibitionStage* stage = currentStage();
    return stage ? static_cast<int>(
                       std::ranges::count_if(stage->slots(), [](const auto& slot) { return slot->isActive; }))
                 : 0;
}

bool ExhibitionStagesUpgradeController::IsShouldBeActive() const {
    const ExhibitionStage* stage = currentStage();
    // With four slots, three active ones give false and the fourth gives true. A tier without
    // slots counts as fully open, since 0 equals 0.
    return stage && GetActiveSlotsCount() == std::ssize(stage->slots()) && rate() < lastUpgradableRate();
}

void ExhibitionStagesUpgradeController::ValidateInternal(bool /*animateRequest*/) {
    // Exactly one tier is left active, the one whose index equals the rate. This comes before the
    // navigation region below is applied, so the shown podium is in place by then.
    for (int i = 0; i < stages->Count(); ++i) {
        (*stages)[i]->sceneObject()->SetActive(i == rate());
    }
    stages->upgradePaySection()->sceneObject()->SetActive(IsShouldBeActive());
    ValidatePaySection();
    if (const ExhibitionStage* stage = currentStage(); stage && stage->podium()) {
        if (const auto* region = stage->podium()->GetComponent<GraphUpdateScene>()) {
            region->Apply();
        }
    }
}

void ExhibitionStagesUpgradeController::ValidatePaySection() {
    const UpgradePropertyDataConfig* config = stages->upgradePriceConfig();
    if (!config) {
        Log::Error("The tiers of \"{}\" have no upgrade price.", stages->name());
        return;
    }
    // The price level counts from 1 and is shifted by the exhibition's offset: rate 1 with offset
    // 2 asks for level 4.
    stages->upgradePaySection()->SetPrice(config->valueConfig.CalculateToInt(rate() + stages->priceOffset() + 1));
}

void ExhibitionStagesUpgradeController::AppearPaySection() {
    UpgradePaySection* section = stages->upgradePaySection();
    // The first tier's upgrade is a new thing to the player: a camera shows the spot growing in.
    const ExhibitionStage* stage = currentStage();
    // Slots are counted again here, and any later tier takes the plain path below.
    if (actionAttentionAnimationController && rate() == 0 && stage &&
        GetActiveSlotsCount() == std::ssize(stage->slots())) {
        actionAttentionAnimationController->AnimateScaleUpAndPulse(section->transform(), PresentationCameraDistance,
                                                                   {this, &ExhibitionStagesUpgradeController::Appear},
                                                                   {}, {}, PresentationDelayMs);
        return;
    }
    // The scale is zeroed before Appear activates the spot, otherwise it would flash at full size
    // before growing.
    section->transform()->SetLocalScale(0.0f);
    Appear();
    Tween::Scale(section->transform(), 1.0f, ScaleSeconds).Ease(Ease::OutBack).Id(this).Link(section);
}

void ExhibitionStagesUpgradeController::Appear() {
    stages->upgradePaySection()->sceneObject()->SetActive(true);
    // The rate may have risen since the spot was last shown, so the price is worked out anew.
    ValidatePaySection();
}

void ExhibitionStagesUpgradeController::ReachedMax() {
    stages->upgradePaySection()->sceneObject()->SetActive(false);
}

std::optional<int> ExhibitionStagesUpgradeController::TryGetPayed(const PaySection* section) const {
    if (section == stages->upgradePaySection()) {
        return section->payed();
    }
    return std::nullopt;
}

// Runs with the rate already raised: after the first purchase the rate is 1, so the old tier is 0
// and the new one 1. A rate of 0 would index before the first tier.
void ExhibitionStagesUpgradeController::Next() {
    UpgradePaySection* section = stages->upgradePaySection();
    Tween::Scale(section->transform(), 0.0f, ScaleSeconds)
        .Ease(Ease::InBack)
        .Id(this)
        .Link(section)
        .OnComplete({section, [section] {
                         // The paid amount is cleared only when the spot has shrunk away, so it
                         // does not drop to zero in view. This takes 0.5 s, while the swap below
                         // lasts at least 0.85 s, so the hiding cannot undo an appearance started
                         // by OnSwapComplete.
                         section->sceneObject()->SetActive(false);
                         section->SetPayed(0);
                     }});

    ExhibitionStage* previous = (*stages)[rate() - 1];
    ExhibitionStage* current = (*stages)[rate()];
    current->sceneObject()->SetActive(true);
    current->podium()->SetLocalScale(0.0f);

    // The tiers share one opening record; the new tier shows what was bought on the old one since the start.
    if (!current->slots().empty() && current->slots().front()->openingController) {
        current->slots().front()->openingController->Validate(false);
    }
    // Listeners get both tiers while both are active, before the swap sequence is built.
    onUpgradeStart.Dispatch(previous, current);

    Sequence sequence = Sequence::Create().Id(this).Link(this);
    sequence.Insert(0.0f, Tween::Scale(previous->podium(), 0.0f, ScaleSeconds).Ease(Ease::InBack));
    sequence.Insert(0.35f, Tween::Scale(current->podium(), 1.0f, ScaleSeconds).Ease(Ease::OutBack));
    const auto& previousSlots = previous->slots();
    const auto& currentSlots = current->slots();
    // Slots follow one another by 0.05 s, and each new one starts 0.35 s after the old one of the
    // same index. For index 2 the old slot shrinks from 0.15 to 0.65 s and the new one grows from
    // 0.50 to 1.00 s.
    for (int i = 0; i < std::ssize(previousSlots); ++i) {
        ExhibitionSlotUnitView* old = previousSlots[i];
        sequence.Insert(0.05f + 0.05f * i, Tween::Scale(old->transform(), 0.0f, ScaleSeconds)
                                               .Ease(Ease::InBack)
                                               .OnComplete({old, [old] { old->sceneObject()->SetActive(false); }}));
        // A new tier with fewer slots just lets the extra old ones shrink. If it has more, those
        // beyond the old count are not animated and keep their scale.
        if (i < std::ssize(currentSlots)) {
            ExhibitionSlotUnitView* next = currentSlots[i];
            next->transform()->SetLocalScale(0.0f);
            sequence.Insert(0.40f + 0.05f * i, Tween::Scale(next->transform(), 1.0f, ScaleSeconds).Ease(Ease::OutBack));
        }
    }
    sequence.OnComplete(
        {this, [this, previous = Ref(previous), current = Ref(current)] { OnSwapComplete(previous, current); }});
}

void ExhibitionStagesUpgradeController::OnSwapComplete(Ref<ExhibitionStage> previous, Ref<ExhibitionStage> current) {
    // The old tier is hidden before the signal, so listeners find only the new one of the two
    // active.
    previous->sceneObject()->SetActive(false);
    onUpgradeComplete.Dispatch(previous, current);
    // Scanned after the podium has grown to full size; during the growth the scan would meet it at
    // a smaller scale.
    if (auto* bounds = current->podium()->GetComponentInChildren<GraphUpdateBounds>(true)) {
        gridGraphsController->Scan(bounds);
    }
    // Slots bought on the old tier may already fill the new one. No further opening would then
    // bring the spot up, so it is offered here.
    if (IsShouldBeActive()) {
        AppearPaySection();
    }
}

}
