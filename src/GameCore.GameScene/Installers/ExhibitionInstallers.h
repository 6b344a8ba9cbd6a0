#pragma once

#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionUnitView.h"
#include "Injection/Context.h"

namespace GameCore::GameScene {

/// Fills the container of one exhibition: its tiers, its base save key, and its upgrade and filling services.
class ExhibitionInstaller final : public Installer {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;
    void InstallBindings() override;

    /// The room's id, "Exhibition" and the exhibition's place in the room's list, run together.
    std::string BaseSaveKey() const;

private:
    Ref<ExhibitionUnitView> _unitView;
    Ref<Room> room;
    Ref<ExhibitionUnitViews> exhibitionUnits;
};

/// Fills the container of one tier.
class ExhibitionSlotsInstaller final : public Installer {
public:
    void InstallBindings() override;
};

/// Fills the container of one slot.
class ExhibitionSlotInstaller final : public Installer {
public:
    void InstallBindings() override;
};

/// Fills a room's container with the service that sells its exhibitions.
class ExhibitionsInstaller final : public Installer {
public:
    void InstallBindings() override;
};

}
