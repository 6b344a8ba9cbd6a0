#pragma once

#include "Injection/Context.h"
#include "KorvaltCore.Game/Module.h"

namespace KorvaltCore::Game {

/// Binds the framework's services that live as long as the app, as the settings' flags choose. A game derives its own.
class KorvaltCoreProjectInstaller : public Installer {
public:
    void Describe(Fields& fields) override { fields("_targetFrameRate", _targetFrameRate); }
    void InstallBindings() override;

protected:
    /// The fetcher of remote values, which fetches once when the container starts.
    virtual void BindRemoteConfigService();
    /// The remote value that lets advertising start.
    virtual void BindShowAdsRC();

private:
    void BindAppVersion();
    void BindMisc();
    void BindSaveProperties();
    void BindAds();
    void BindPushNotifications();

    int _targetFrameRate = 60;
};

}
