#pragma once

#include "KorvaltCore.Game/Configs/BoosterDataConfig.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/SaveProperties/SaveRecords.h"

namespace KorvaltCore::Game {

class EarnBoosterDialog;
class IAdsRVRunner;
class RVResultModel;
class UIWindowFactory;

/// What a game makes a booster do.
class IBoosterRunner : public Interface {
public:
    virtual const std::string& id() const = 0;
    /// Dispatched when `IsAvailable` may have changed.
    virtual TheSignalBool& onActivityChange() = 0;
    virtual bool IsAvailable() const = 0;
    virtual void Run(const BoosterDataConfig& config) = 0;
};

/// Keeps the saved amount of every booster and spends one through its runner.
class BoostersController final : public InSceneController {
public:
    void Inject(Injector& inject) override;
    /// Gives each booster its start amount on a fresh save.
    void Construct() override;

    int GetAmount(std::string_view boosterId) const;
    /// Null, with an error, if no runner has that id.
    IBoosterRunner* GetRunner(std::string_view boosterId) const;
    /// Null, with an error, if no config has that id.
    const BoosterDataConfig* GetDataConfig(std::string_view boosterId) const;
    /// Offers the booster for a rewarded video, in a dialog.
    void Earn(std::string_view boosterId);
    /// Spends one, if the booster has a runner that is available and the player holds one.
    void Run(std::string_view boosterId);

private:
    std::vector<Ref<IBoosterRunner>> boosterRunners;
    Ref<BoostersSaveData> saveData;
    Ref<UIWindowFactory> windowFactory;
    Ref<IAdsRVRunner> rvRunner;
};

}
