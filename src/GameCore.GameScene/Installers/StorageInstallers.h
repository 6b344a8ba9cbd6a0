#pragma once

#include "GameCore.GameScene/Module.h"
#include "Injection/Context.h"

namespace GameCore::GameScene {

/// Fills the container of a sector of crate storages.
class StorageInstaller : public Installer {
public:
    void InstallBindings() override;
};

/// The sector of the living room and the bedroom.
class Storage1Installer final : public StorageInstaller {
public:
    void InstallBindings() override;
};

/// The sector of the kids' room and the office.
class Storage2Installer final : public StorageInstaller {
public:
    void InstallBindings() override;
};

}
