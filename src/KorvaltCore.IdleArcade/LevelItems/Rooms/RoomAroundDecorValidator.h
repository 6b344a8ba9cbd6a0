#pragma once

#include "KorvaltCore.IdleArcade/Module.h"
#include "Scene/Component.h"

namespace KorvaltCore::IdleArcade {

class RoomDataConfig;
class RoomsSaveData;

/// Decoration that shows while certain rooms are open and others are not.
class RoomAroundDecorValidator final : public Component, public Injectable {
public:
    void Describe(Fields& fields) override;
    void Construct() override { _originPosition = transform()->position(); }

    enum class Condition { None, WhenRoomActive, WhenRoomNotActive };

    struct Data {
        void Describe(Fields& fields);

        Ref<RoomDataConfig> roomConfig;
        Condition allowActivateCondition = Condition::None;
    };

    void Validate(RoomsSaveData* saveData, bool animate);
    bool isActive() const { return _isActive; }

private:
    std::vector<Data> _conditions;
    /// Where in the world it slides to when it hides.
    Vector3 _deactivatePosition;
    Vector3 _originPosition;
    bool _isActive = false;
};

}
