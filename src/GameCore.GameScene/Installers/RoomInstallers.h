#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.IdleArcade/DataConfigs/DataConfigs.h"
#include "KorvaltCore.IdleArcade/Installers/RoomInstaller.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"

namespace GameCore::GameScene {

/// The module's room installer, with the group of products that the room's slots take.
class GCRoomInstaller : public RoomInstaller {
public:
    void Describe(Fields& fields) override;

protected:
    /// For a room whose visitors are handed products: the room's products group, offered to the tuner alone, and the
    /// tuner itself.
    template <class TTuner>
    void BindVisitorTuner() {
        container->BindInstance(_acceptableProductsGroup.get()).template WhenInjectedInto<TTuner>();
        BindDefault<TTuner>(container);
    }

private:
    Ref<ProductsGroupDataConfig> _acceptableProductsGroup;
};

/// A room that is still being built: its free money piles are all it has.
class UnderConstructionRoomInstaller final : public RoomInstaller {
public:
    void InstallBindings() override;
};

}
