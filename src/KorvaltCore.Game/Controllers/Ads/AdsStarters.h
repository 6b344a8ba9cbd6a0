#pragma once

#include "Core/Event.h"
#include "Core/Routine.h"
#include "KorvaltCore.Game/API/AdsInterfaces.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"

namespace KorvaltCore::Game {

class EngineEventProvider;
class ShowAdsRC;

/// Starts advertising once an app run: every bound `IAdsStarter`, in binding order, and then `onStart`.
class AdsStarterController : public CoreController {
public:
    void Inject(Injector& inject) override { inject(adStarters); }

    void Start();
    bool isStarted() const { return _isStarted; }

    TheSignal<> onStart;

protected:
    std::vector<Ref<IAdsStarter>> adStarters;

private:
    bool _isStarted = false;
};

/// Starts as soon as the project container is initialised.
class AdsStarterViaInitializeController final : public Implements<AdsStarterController, IInitializable> {
public:
    void Initialize() override { Start(); }
};

/// Starts once the remote value "showAds" is true: at once when it came from the server, otherwise at its fourth true
/// update. While it is false it asks again every 10 s, ten times at most.
class AdsStarterViaRemoteConfigController final : public AdsStarterController {
public:
    static constexpr float RefetchSeconds = 10;
    static constexpr int MaxRefetches = 10;

    void Inject(Injector& inject) override;
    void Construct() override;

    void TryRun();

private:
    Routine Fetch();

    Ref<ShowAdsRC> _showAdsRC;
    Ref<EngineEventProvider> _uep;
    int _triesToGetRemote = 0;
    int _triesToGetTrue = 0;
    RoutineHandle _fetchRoutine;
    bool _fetchStarted = false;
};

}
