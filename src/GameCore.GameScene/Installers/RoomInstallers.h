#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.IdleArcade/DataConfigs/DataConfigs.h"
#include "KorvaltCore.IdleArcade/Installers/RoomInstaller.h"

namespace GameCore::GameScene {

/// The module's room installer, with the group of products that the room's slots take.
class GCRoomInstaller final : public RoomInstaller {
public:
    void Describe(Fields& fields) override;

private:
    Ref<ProductsGroupDataConfig> _acceptableProductsGroup;
};

/// A room that is still being built: its free money piles are all it has.
class UnderConstructionRoomInstaller final : public RoomInstaller {
public:
    void InstallBindings() override;
};

}
