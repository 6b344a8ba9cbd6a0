#include "KorvaltCore.Game/Controllers/BoostersController.h"

#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"

namespace KorvaltCore::Game {

void BoostersController::Inject(Injector& inject) {
    InSceneController::Inject(inject);
    inject(boosterRunners);
    inject(saveData);
}

void BoostersController::Construct() {
    BoostersRecord& record = *saveData->value();
    for (const auto& config : GameCoreSettings::def()->boosters.dataConfigs) {
        if (config && !record.Has(config->id)) {
            record.SetAmount(config->id, config->startAmount);
        }
    }
}

int BoostersController::GetAmount(std::string_view boosterId) const {
    return saveData->value()->GetAmount(boosterId);
}

IBoosterRunner* BoostersController::GetRunner(std::string_view boosterId) const {
    for (const auto& runner : boosterRunners) {
        if (runner && runner->id() == boosterId) {
            return runner.get();
        }
    }
    Log::Error("Has not such booster {}", boosterId);
    return nullptr;
}

const BoosterDataConfig* BoostersController::GetDataConfig(std::string_view boosterId) const {
    for (const auto& config : GameCoreSettings::def()->boosters.dataConfigs) {
        if (config && config->id == boosterId) {
            return config.get();
        }
    }
    Log::Error("Has not such booster data config {}", boosterId);
    return nullptr;
}

void BoostersController::Run(std::string_view boosterId) {
    IBoosterRunner* runner = GetRunner(boosterId);
    const BoosterDataConfig* config = GetDataConfig(boosterId);
    if (!runner || !config) {
        return;
    }
    if (!runner->IsAvailable()) {
        Log::Error("Booster {} is not available.", boosterId);
        return;
    }
    const int amount = GetAmount(boosterId);
    if (amount <= 0) {
        Log::Error("Not enough amount of booster {}", boosterId);
        return;
    }
    saveData->value()->SetAmount(boosterId, amount - 1);
    runner->Run(*config);
    hub->Get<KCSgnl::BoosterSignals::Run>().Dispatch(std::string(boosterId));
}

}
