#pragma once

#include "KorvaltCore.Game/Tiny/PointsCollectors/PointsCollector.h"
#include "KorvaltCore.IdleArcade/API/VisitorInterfaces.h"
#include "Scene/Component.h"

namespace KorvaltCore::IdleArcade {

/// An entry path through a list of areas, with a new random point in each for every walk.
class DefaultVisitorEnterPath : public Implements<Component, IVisitorEnterPath> {
public:
    void Describe(Fields& fields) override;

    Vector3 GetSpawnPoint() override;
    std::vector<Vector3> GetPathPoints() override;

private:
    std::vector<Ref<GridPoints>> _gridPoints;
};

/// The places in a room that visitors stroll between.
class VisitorStrollPoints final : public Component {
public:
    const std::vector<Ref<PointsCollector>>& pointsCollector();

private:
    std::optional<std::vector<Ref<PointsCollector>>> _pointsCollectorCached;
};

}
