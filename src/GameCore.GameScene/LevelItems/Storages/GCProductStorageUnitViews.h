#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/ValueProviders/ValueProvider.h"
#include "KorvaltCore.IdleArcade/DataConfigs/DataConfigs.h"
#include "KorvaltCore.IdleArcade/LevelItems/Storages/ProductStorageLists.h"

class VirtualCamera;

namespace GameCore::GameScene {

/// A row of crate storages, bought one after another, that serves one room's exhibitions.
class GCProductStorageUnitViews : public ProductStorageUnitViews {
public:
    void Describe(Fields& fields) override;

    RoomDataConfig* roomAffiliation() const { return _roomAffiliation; }
    /// Below it, inactive ones included: the camera that presents the row.
    VirtualCamera* vCam() const;
    /// Below it, inactive ones included.
    SetIntValueProvider* maxAmountValueProvider() const;

private:
    Ref<RoomDataConfig> _roomAffiliation;
    mutable Ref<VirtualCamera> _vCamCached;
    mutable Ref<SetIntValueProvider> _maxAmountValueProviderCached;
};

// The four rows, told apart for their containers.
class LivingRoomCrateProductStorageUnitViews final : public GCProductStorageUnitViews {};
class BedroomProductStorageUnitViews final : public GCProductStorageUnitViews {};
class KidsProductStorageUnitViews final : public GCProductStorageUnitViews {};
class OfficeProductStorageUnitViews final : public GCProductStorageUnitViews {};

}
