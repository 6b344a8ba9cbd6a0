#pragma once

#include "Core/Routine.h"
#include "GameCore.GameScene/LevelItems/Characters/AssistantCharacterView.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/Controllers/RoutineRunner.h"
#include "KorvaltCore.IdleArcade/DataConfigs/DataConfigs.h"

namespace KorvaltCore::IdleArcade {
class InteractorCharactersCollection;
class ProductStorageUnitView;
class ProductsController;
}

namespace GameCore::GameScene {

class ExhibitionSlotUnitView;
class ExhibitionStage;
class ExhibitionStages;
class ExhibitionUnitViews;

/// Keeps a room's assistants busy: each fetches crates from the fullest storage and brings them to an empty slot of
/// the exhibition that has the fewest filled ones.
class AssistantsWorkController final : public Implements<ControllerInternal, IInitializable> {
public:
    static constexpr float ChooseAgainSeconds = 0.25f;

    void Inject(Injector& inject) override;
    void Construct() override;
    void Initialize() override;

    void Run(AssistantCharacterView* assistantView);

    /// The fullest storage that holds a crate, or null.
    ProductStorageUnitView* GetProductStorage() const;
    /// A random empty opened slot of the exhibition whose first shown tier has the fewest filled slots, or null.
    ExhibitionSlotUnitView* GetSlot();
    /// Whether the room has an open empty slot that takes a crate now; if not, its assistants have nothing to bring.
    bool HasSlotToFill() const { return GetEmptiestStages() != nullptr; }
    /// The crate that this room's assistants carry.
    const ProductDataConfig* crate() const { return productDataConfig; }

private:
    /// Where one assistant is taking its crates; a tier swap under it moves it on to the new tier.
    struct Errand {
        Ref<ExhibitionSlotUnitView> slot;
        bool upgrading = false;
    };

    static bool IsProductStorageValid(const ProductStorageUnitView* storage);
    static bool IsSlotValid(const ExhibitionSlotUnitView* slot);
    /// The exhibition whose first shown tier has the fewest filled slots, of those with room for a crate, or null.
    ExhibitionStages* GetEmptiestStages() const;

    Routine Work(Ref<AssistantCharacterView> assistantView);
    Routine MoveToStorage(Ref<AssistantCharacterView> assistantView);
    Routine MoveToSlot(Ref<AssistantCharacterView> assistantView);
    static void SetWalking(AssistantCharacterView& assistantView, bool walking);

    Ref<ProductsController> productsController;
    Ref<ProductDataConfig> productDataConfig;
    Ref<RoutineRunner> routineRunner;
    Ref<ExhibitionUnitViews> exhibitions;
    Ref<InteractorCharactersCollection> interactorCharactersCollection;

    std::vector<Ref<ProductStorageUnitView>> _productStorages;
    std::vector<Ref<ExhibitionStages>> _stages; // inactive ones included
    std::vector<ExhibitionStage*> _stagesCached;
    std::vector<ExhibitionSlotUnitView*> _slotsCached;
};

}
