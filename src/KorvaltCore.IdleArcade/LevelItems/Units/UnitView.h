#pragma once

#include "KorvaltCore.Game/LevelSystem/LevelItem.h"
#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "KorvaltCore.IdleArcade/Module.h"
#include "Navigation/GraphUpdateScene.h"

namespace KorvaltCore::IdleArcade {

class GraphUpdateBounds;
class UnitPaySection;
class WorkSection;

/// A piece of the level that is bought: it has a pay section, and a work section that shows once it is paid.
class UnitView : public LevelItem {
public:
    /// The first of each below it, inactive ones included.
    UnitPaySection* paySection() const;
    WorkSection* workSection() const;
    GraphUpdateBounds* graphUpdateBounds() const;
    GraphUpdateScene* graphUpdateScene() const { return _graphUpdateSceneCached.value(); }

    /// Only the first call counts.
    void Activate();

    bool isActive = false;
    TheSignal<> onActivate;

protected:
    virtual void ActivateInternal() {}

private:
    mutable Ref<UnitPaySection> _paySectionCached;
    mutable Ref<WorkSection> _workSectionCached;
    CachedComponent<GraphUpdateBounds> _graphUpdateBoundsCached{this};
    CachedComponent<GraphUpdateScene> _graphUpdateSceneCached{this};
};

}
