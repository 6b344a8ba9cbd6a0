/*
 * Ties a saved count of hired assistants to the characters in the scene. The count leads and the
 * list of characters catches up with it on validation, so the two can differ for a while after the
 * start.
 */
#pragma once

#include "GameCore.GameScene/LevelItems/AssistantsHireSpotView.h"
#include "GameCore.GameScene/LevelItems/Characters/AssistantCharacterView.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/PayingController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/Room.h"
#include "KorvaltCore.IdleArcade/Saves/PayingSaveData.h"

namespace GameCore::GameScene {

class ActionAttentionAnimationController;
class AssistantsWorkController;
class ExhibitionUnitView;
class ExhibitionsOpeningController;

/// Sells a room's assistants on its hire spot, up to three, and brings the hired ones back at every start.
class AssistantsSpawnController final : public PayingController {
public:
    // Limits the characters created and also decides when the hire spot closes.
    static constexpr int MostAssistants = 3;

    void Inject(Injector& inject) override;
    void Construct() override;
    void Initialize() override;

    // The count as saved, not capped: with a damaged save it can exceed MostAssistants and the
    // size of assistants().
    int hiredCount() const { return record().payedCount(); }
    const std::vector<Ref<AssistantCharacterView>>& assistants() const { return _assistantCharacters; }

protected:
    void ValidateInternal(bool animateRequest) override;
    void SavePayedAmountInternal(PaySection* section) override;
    void OnPayed(PaySection* section) override;

private:
    // Usable only after Construct has made the save data.
    SequentialOpeningUnitsRecord& record() const { return *_saveData->value(); }
    void OnExhibitionOpened(ExhibitionUnitView* exhibition);
    void Create(float delay);
    void AppearAnimation();

    Ref<RoomsList> rooms;
    Ref<Room> room;
    Ref<AssistantCharacterView::Factory> characterFactory;
    Ref<AssistantsHireSpotView> hireSpotView;
    Ref<AssistantsWorkController> workController;
    Ref<ExhibitionsOpeningController> exhibitionsOpeningController;
    Ref<ActionAttentionAnimationController> actionAttentionAnimationController;

    std::shared_ptr<SequentialOpeningUnitsSaveData> _saveData;
    // Only grows; its size tells validation how many are still to be created.
    std::vector<Ref<AssistantCharacterView>> _assistantCharacters; // in order of creation
    int _priceOffset = 0;
};

}
