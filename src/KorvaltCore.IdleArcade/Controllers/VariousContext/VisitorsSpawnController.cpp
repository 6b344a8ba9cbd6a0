/*
 * Spawns visitors in batches while the controller is active. RunTimer waits until spawning is
 * allowed, counts down to the next batch and starts SpawnBatch, which creates visitors one by one
 * with pauses. Each goes through the factory and the collection and is then announced by the hub's
 * Spawn signal, and the collection's waiting list limits how many there can be.
 */
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/VisitorsSpawnController.h"

#include "Core/Time.h"
#include "KorvaltCore.Game/Misc/KCStr.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/VisitorsCollection.h"
#include "KorvaltCore.IdleArcade/DataConfigs/DataConfigs.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.IdleArcade/Misc/IAStr.h"
#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"
#include "KorvaltCore.Plugins/Extensions/VectorExtensions.h"

namespace KorvaltCore::IdleArcade {

void VisitorsSpawnController::Inject(Injector& inject) {
    ControllerInternalSwitchableByState::Inject(inject);
    inject(collection);
    inject(characterFactory);
    inject(uep);
    // These three may stay null: the settings then supply the template and the cap, and spawning
    // counts as allowed.
    inject.Optional(visitorTemplatesConfig);
    inject.Optional(spawnAmountProvider);
    inject.Optional(spawnAllower);
}

void VisitorsSpawnController::Construct() {
    AddActivationStates({KCStr::Start, KCStr::Play});
    AddDeactivationStates({IAStr::MiniGame});
}

void VisitorsSpawnController::ActivateInternal() {
    _timerRoutine = uep->StartRoutine(RunTimer());
}

bool VisitorsSpawnController::IsAbleToSpawn() const {
    // Only waiting visitors count: with a cap of 5 and 5 waiting, nothing spawns until one is
    // operated on or removed.
    return enabled &&
           std::ssize(collection->waiting) < (spawnAmountProvider ? spawnAmountProvider->GetVisitorsSpawnMaxAmount()
                                                                  : VisitorSettings::def()->maxAmountWaitVisitors);
}

Routine VisitorsSpawnController::RunTimer() {
    for (;;) {
        co_await Until([this] { return IsSpawnAllowed(); });
        if (_timer <= 0) {
            // Started as a routine of its own, so the countdown to the next batch does not wait
            // for this one to finish.
            uep->StartRoutine(SpawnBatch());
            _timer = VectorExtensions::RandomXY(VisitorSettings::def()->spawnTimeMinMax);
        }
        co_await NextFrame();
        // The countdown stands still while the cap is reached, so a freed place is filled only
        // after the remaining time.
        if (IsSpawnAllowed() && IsAbleToSpawn()) {
            _timer -= Time::deltaTime();
        }
    }
}

Routine VisitorsSpawnController::SpawnBatch() {
    const VisitorSettings& settings = *VisitorSettings::def();
    // The cap is tested before each visitor: a draw of 4 with room for 2 makes 2, and the rest is
    // dropped.
    for (int left = VectorExtensions::RandomXY(settings.spawnAmountAtOnceMinMax); left > 0 && IsAbleToSpawn(); --left) {
        SpawnAndDispatch();
        co_await Seconds(VectorExtensions::RandomXY(settings.spawnAmountAtOnceDelayBetweenEachMinMax));
    }
}

VisitorPtr VisitorsSpawnController::Spawn() {
    VisitorCharacterView* view = characterFactory->Create(
        visitorTemplatesConfig ? visitorTemplatesConfig->Get() : VisitorSettings::def()->defaultVisitorTemplate.get());
    view->sceneObject()->SetName(fmt::format("VisitorCharacter{0}", ++_count));
    return collection->CreateModel(view);
}

VisitorPtr VisitorsSpawnController::SpawnAndDispatch() {
    VisitorPtr visitor = Spawn();
    hub->Get<IASgnl::VisitorSignals::Spawn>().Dispatch(visitor);
    return visitor;
}

}
