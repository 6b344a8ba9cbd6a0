#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/Misc/AnimatorParameterApplier.h"
#include "KorvaltCore.Game/Misc/CachedChildrenList.h"
#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "KorvaltCore.Game/Tiny/SpritePlayer.h"
#include "KorvaltCore.IdleArcade/LevelItems/GradualUnlocker.h"
#include "KorvaltCore.IdleArcade/LevelItems/Money/MoneyStorage.h"
#include "KorvaltCore.IdleArcade/LevelItems/Units/UnitModules.h"
#include "KorvaltCore.IdleArcade/LevelItems/Units/UnitView.h"
#include "Rendering/Renderer.h"

namespace GameCore::GameScene {

/// A desk that visitors visit to be served, and that keeps the money they pay on its own pile.
class VisitorPerformanceUnit final : public UnitView {
public:
    VisitingUnitModule* visitingUnitModule() const { return _visitingUnitModuleCached.value(); }
    MoneyStorageModule* moneyStorageModule() const { return _moneyStorageModuleCached.value(); }

private:
    CachedComponent<VisitingUnitModule> _visitingUnitModuleCached{this};
    CachedComponent<MoneyStorageModule> _moneyStorageModuleCached{this};
};

/// Shows how one place of a visitor-processing desk is doing.
class StatesHandlerVisitorProcessingUnit : public Component {
public:
    enum class State { Waiting = 0, Processing = 1, Sleeping = 2 };

    virtual void SetState(State currState, State newState) = 0;
};

/// One place at a visitor-processing desk, where a visitor is served.
class VisitorProcessingSlotModule final : public Component {
public:
    using State = StatesHandlerVisitorProcessingUnit::State;

    void Describe(Fields& fields) override;

    State state() const { return _state; }
    /// Tells the handler only of a real change.
    void SetState(State value);
    VisitingUnitModule* visitingUnitModule() const { return _visitingUnitModule; }
    Transform* processorAcceptProductPoint() const { return _processorAcceptProductPoint; }

private:
    Ref<VisitingUnitModule> _visitingUnitModule;
    Ref<StatesHandlerVisitorProcessingUnit> _statesHandler;
    Ref<Transform> _processorAcceptProductPoint;
    State _state = State::Waiting;
};

/// A detective at a desk: types while a visitor is served, dozes off when nobody comes, and shows an idle picture on
/// the screen meanwhile.
class DetectiveDeskStatesHandler final : public StatesHandlerVisitorProcessingUnit {
public:
    static constexpr float SleepBlendSeconds = 0.5f;

    void Describe(Fields& fields) override;
    void SetState(State currState, State newState) override;

private:
    void Start() override;

    std::vector<Ref<Material>> _idleScreenMaterials;
    Ref<Renderer> _screenRenderer;
    int _screenMaterialIndex = 0;
    Ref<Animator> _characterAnimator;
    Ref<AnimatorParameterApplier> _sleepAnimatorApplier;
    Ref<SpritePlayer> _workingScreen;
};

/// Opens the detectives' desks one by one, as the module's unlocker does.
class DetectivesGradualUnlocker final : public GradualUnlocker {};

class VisitorProcessingSlotModules final : public CachedChildrenList<VisitorProcessingSlotModule> {};

}
