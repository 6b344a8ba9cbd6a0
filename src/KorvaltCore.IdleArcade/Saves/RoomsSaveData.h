#pragma once

#include "KorvaltCore.Game/SaveProperties/SaveData.h"
#include "KorvaltCore.IdleArcade/Module.h"

namespace KorvaltCore::IdleArcade {

class RoomDataConfig;

/// Which rooms have been marked active.
class RoomsRecord final : public SaveData<RoomsRecord> {
public:
    static constexpr std::string_view Alias = "RoomsSaveData";
    void Describe(Fields& fields) { fields("_active", _active); }

    bool IsRoomActive(std::string_view id) const;
    void SetRoomActive(std::string_view id);

private:
    std::vector<std::string> _active;
};

class RoomsSaveData final : public SavePropertyData<RoomsRecord> {
public:
    std::string_view key() const override { return "Rooms"; }

    /// Marked active, or authored as paid from the start.
    bool CountsAsActive(const RoomDataConfig* room);
};

}
