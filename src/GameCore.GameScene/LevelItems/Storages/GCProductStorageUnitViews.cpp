/*
 * Adds a room affiliation to a storage row, and finds the row's camera and amount provider among
 * its children when they are first asked for.
 */
#include "GameCore.GameScene/LevelItems/Storages/GCProductStorageUnitViews.h"

#include "Cameras/VirtualCamera.h"

namespace GameCore::GameScene {

CONTENT_TYPE(LivingRoomCrateProductStorageUnitViews);
CONTENT_TYPE(BedroomProductStorageUnitViews);
CONTENT_TYPE(KidsProductStorageUnitViews);
CONTENT_TYPE(OfficeProductStorageUnitViews);

void GCProductStorageUnitViews::Describe(Fields& fields) {
    ProductStorageUnitViews::Describe(fields);
    fields("_roomAffiliation", _roomAffiliation);
}

// Only a found camera is remembered; while there is none, each call searches the children again.
VirtualCamera* GCProductStorageUnitViews::vCam() const {
    if (!_vCamCached) {
        _vCamCached = GetComponentInChildren<VirtualCamera>(true);
    }
    return _vCamCached;
}

SetIntValueProvider* GCProductStorageUnitViews::maxAmountValueProvider() const {
    if (!_maxAmountValueProviderCached) {
        _maxAmountValueProviderCached = GetComponentInChildren<SetIntValueProvider>(true);
    }
    return _maxAmountValueProviderCached;
}

}
