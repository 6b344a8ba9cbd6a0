#pragma once

#include "KorvaltCore.Game/LevelSystem/LevelItem.h"
#include "KorvaltCore.IdleArcade/Module.h"
#include "Scene/Component.h"

namespace KorvaltCore::IdleArcade {

class VisitorCharacterModel;

/// A place where one visitor waits.
class VisitorWaitSpot final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Which way a visitor faces here.
    Vector3 visitorEndDirection() const { return _visitorEndDirection; }

    Ref<VisitorCharacterModel> visitorModel;

private:
    Vector3 _visitorEndDirection;
};

using WaitSpots = std::vector<Ref<VisitorWaitSpot>>;

/// The wait spots below an object.
class VisitorWaitSpotLine final : public Component {
public:
    const WaitSpots& spots();

private:
    std::optional<WaitSpots> _spotsCached;
};

/// All the wait spots below an object, or lines of them that fill up one after another.
class VisitorWaitSpotLines final : public LevelItem {
public:
    void Describe(Fields& fields) override;

    const WaitSpots& spots();
    bool IsUseLines() const { return _useLines; }
    int Count();
    bool HasFree() { return GetFree(Vectors::Zero) != nullptr; }
    /// The nearest free spot, of the first line that has one. Null if all are taken.
    VisitorWaitSpot* GetFree(Vector3 visitorPosition);

private:
    bool _useLines = false;
    std::vector<Ref<VisitorWaitSpotLine>> _lines;
    std::optional<WaitSpots> _spotsCached;
};

}
