/*
 * Runs the bound ad starters once and then tells the listeners of `onStart`. In the remote
 * variant, updates of a flag call `TryRun`, where a true value can lead to `Start` and a false one
 * begins the refetch routine. That routine ends when its tries are used up or when ads start.
 */
#include "KorvaltCore.Game/Controllers/Ads/AdsStarters.h"

#include "KorvaltCore.Game/Misc/EngineEventProvider.h"
#include "KorvaltCore.Game/RemoteConfig/RemoteConfig.h"

namespace KorvaltCore::Game {

void AdsStarterController::Start() {
    if (_isStarted) {
        Log::Error("You should call AdStarter.Start once.");
        return;
    }
    // Set before the starters run, so a starter that causes another `Start` meets the guard above.
    _isStarted = true;
    for (const auto& starter : adStarters) {
        starter->Start();
    }
    onStart.Dispatch();
    Log::Info("Ads started!");
}

void AdsStarterViaRemoteConfigController::Inject(Injector& inject) {
    AdsStarterController::Inject(inject);
    inject(_showAdsRC);
    inject(_uep);
}

void AdsStarterViaRemoteConfigController::Construct() {
    // Subscribed before the fetch, so an update raised during that call is not missed.
    _showAdsRC->onUpdated.On(this, &AdsStarterViaRemoteConfigController::TryRun);
    _showAdsRC->Fetch();
}

void AdsStarterViaRemoteConfigController::TryRun() {
    const bool value = _showAdsRC->value();
    if (value) {
        // True values from another origin raise the counter to 1, 2 and 3; at the next one 3 > 2
        // holds, and ads start without the server's answer.
        if (_showAdsRC->origin() == RemoteConfigOrigin::Remote || _triesToGetRemote > 2) {
            Start();
            _showAdsRC->onUpdated.Off(this, &AdsStarterViaRemoteConfigController::TryRun);
            _fetchRoutine.Stop();
            _fetchRoutine = {};
        } else {
            ++_triesToGetRemote;
        }
    } else if (!_fetchStarted) {
        _fetchStarted = true;
        _fetchRoutine = _uep->StartRoutine(Fetch());
    }
    Log::Info("AdStarterController. showAdsRC: {}", value ? "True" : "False");
}

Routine AdsStarterViaRemoteConfigController::Fetch() {
    while (_triesToGetTrue < MaxRefetches) {
        // Waits first, so the refetches come about 10, 20 and so on up to 100 s after the routine
        // begins.
        co_await Seconds(RefetchSeconds);
        _showAdsRC->Fetch();
        ++_triesToGetTrue;
    }
}

}
