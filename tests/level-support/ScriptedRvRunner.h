#pragma once

#include "KorvaltCore.Game/API/AdsInterfaces.h"
#include "KorvaltCore.Game/Models/AdResultModels.h"

namespace KorvaltCore::Game {

/// A rewarded-video runner that a test drives: it hands out one video a request while `ready`, records the placement,
/// and lets the test end the show, watched or not. A test binds it in place of the real runner.
class ScriptedRvRunner final : public Implements<Service, IAdsRVRunner> {
public:
    void AddConditionOfAvailability(const void* /*key*/, Condition /*condition*/) override {}
    void RemoveConditionOfAvailability(const void* /*key*/) override {}
    void TryPreload() override {}
    bool IsAvailable() const override { return ready; }
    RVResultModel* TryRun(const std::string& placementName) override {
        if (!ready) {
            return nullptr;
        }
        placements.push_back(placementName);
        _result.Reset();
        _result.isEarn = false;
        return &_result;
    }

    /// Ends the show that is running; `earned` says whether it was watched to its end.
    void Close(bool earned) {
        _result.isEarn = earned;
        _result.onClose.Dispatch();
    }

    bool ready = true;
    std::vector<std::string> placements; // of every show handed out, in order

private:
    RVResultModel _result;
};

}
