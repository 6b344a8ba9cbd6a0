/*
 * Declares one installer for the project and several for scenes; only the general scene installer
 * has a setting.
 */
#pragma once

#include "Injection/Context.h"
#include "KorvaltCore.IdleArcade/Module.h"

namespace KorvaltCore::IdleArcade {

class IdleArcadeProjectInstaller final : public Installer {
public:
    void InstallBindings() override;
};

class IdleArcadeSceneInstaller final : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings() override;

private:
    /// Without it, the scene must bind an `IPayProvider` of its own.
    bool _enableDefaultPaymentProvider = true;
};

// Added to a scene beside `IdleArcadeSceneInstaller`, which binds nothing for products itself.
class ProductsInstaller final : public Installer {
public:
    void InstallBindings() override;
};

class MiniGamesInstaller final : public Installer {
public:
    void InstallBindings() override;
};

}
