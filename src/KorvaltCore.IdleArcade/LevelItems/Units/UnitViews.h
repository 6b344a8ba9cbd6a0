#pragma once

#include "KorvaltCore.Game/Configs/UpgradePropertyDataConfig.h"
#include "KorvaltCore.Game/Misc/CachedChildrenList.h"
#include "KorvaltCore.IdleArcade/LevelItems/Units/UnitView.h"
#include "Scene/SceneObject.h"

namespace KorvaltCore::IdleArcade {

/// What is authored of a list of units, whatever their class.
class UnitViewsBase : public Interface {
public:
    bool IsHideWhenLocked() const { return _hideWhenLocked; }
    bool IsEnabledRvBuying() const { return _enableRvBuying; }
    /// Indexes of the units that are bought by a video.
    const std::vector<int>& unitNumsPayingViaRv() const { return _unitNumsPayingViaRv; }
    bool lastUnitPayedViaRv() const { return _lastUnitPayedViaRv; }
    UpgradePropertyDataConfig* priceConfig() const { return _priceConfig; }

    virtual std::vector<UnitView*> unitViews() const = 0;

protected:
    void DescribeOptions(Fields& fields);

    Ref<SceneObject> _lockOverlay;

private:
    bool _hideWhenLocked = false;
    bool _enableRvBuying = false;
    std::vector<int> _unitNumsPayingViaRv;
    bool _lastUnitPayedViaRv = false;
    Ref<UpgradePropertyDataConfig> _priceConfig;
};

/// The units below an object, in order, and how they are sold.
template <class TUnit>
class UnitViews : public CachedChildrenList<TUnit>, public UnitViewsBase {
public:
    void Describe(Fields& fields) override {
        CachedChildrenList<TUnit>::Describe(fields);
        DescribeOptions(fields);
    }

    std::vector<UnitView*> unitViews() const final { return {this->begin(), this->end()}; }

    /// Swaps the list's object for its lock overlay, if it has one.
    void SetLocked(bool value) {
        if (_lockOverlay) {
            _lockOverlay->SetActive(value);
            this->sceneObject()->SetActive(!value);
        }
    }
};

}
