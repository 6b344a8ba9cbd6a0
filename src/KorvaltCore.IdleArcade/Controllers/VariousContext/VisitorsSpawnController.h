/*
 * Declares the timed spawner, whose own state is the countdown and a running number for names.
 * Activation starts the timer routine and deactivation stops it, while the collection it fills
 * decides through its waiting list whether there is room for more.
 */
#pragma once

#include "Core/Routine.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/Misc/EngineEventProvider.h"
#include "KorvaltCore.IdleArcade/API/VisitorInterfaces.h"
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorCharacterView.h"

namespace KorvaltCore::IdleArcade {

class VisitorTemplatesDataConfig;
class VisitorsCollection;

/// Makes a group's visitors in timed batches, up to a cap.
class VisitorsSpawnController final : public ControllerInternalSwitchableByState {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

    bool IsAbleToSpawn() const;
    // Creates and registers a visitor without announcing it, and does not test the cap.
    VisitorPtr Spawn();
    VisitorPtr SpawnAndDispatch();

    // Setting this to false holds the countdown and ends a running batch at its next check.
    bool enabled = true;

private:
    void ActivateInternal() override;
    void DeactivateInternal() override { _timerRoutine.Stop(); }
    bool IsSpawnAllowed() const { return !spawnAllower || spawnAllower->IsVisitorsSpawnAllowed(); }
    Routine RunTimer();
    Routine SpawnBatch();

    Ref<VisitorsCollection> collection;
    Ref<VisitorCharacterView::Factory> characterFactory;
    Ref<EngineEventProvider> uep;
    Ref<VisitorTemplatesDataConfig> visitorTemplatesConfig;
    Ref<IVisitorSpawnAmountProvider> spawnAmountProvider;
    Ref<IVisitorSpawnAllower> spawnAllower;

    // Kept so that DeactivateInternal can stop the countdown.
    RoutineHandle _timerRoutine;
    float _timer = 0; // seconds until the next batch
    int _count = 0;
};

}
