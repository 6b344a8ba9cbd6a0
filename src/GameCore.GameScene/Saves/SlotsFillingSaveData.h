#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/SaveProperties/SaveData.h"

namespace GameCore::GameScene {

/// Which slots of an exhibition hold furniture, by the slot's index in its own tier.
class SlotsFillingRecord final : public SaveData<SlotsFillingRecord> {
public:
    static constexpr std::string_view Alias = "SlotsFillingSaveData";
    void Describe(Fields& fields);

    bool IsFilled(int index) const;
    /// Filling a filled slot writes nothing; emptying an empty one writes the record unchanged.
    void SetFilled(int index, bool value);

private:
    std::optional<std::vector<int>> _filled; // in the order of filling; absent until the first slot fills
};

class SlotsFillingSaveData final : public KeyedSavePropertyData<SlotsFillingRecord> {
public:
    using KeyedSavePropertyData::KeyedSavePropertyData;
};

}
