/*
 * Keeps booster amounts in the save record and changes them in two ways. Earn adds to an amount
 * once a rewarded video has been watched from the dialog, and Run takes one away and hands the
 * work to the runner with the matching id. Both announce the change by a signal after the new
 * amount is stored, so a listener that reads GetAmount sees the new value.
 */
#include "KorvaltCore.Game/Controllers/BoostersController.h"

#include "KorvaltCore.Game/API/AdsInterfaces.h"
#include "KorvaltCore.Game/Factories/UIWindowFactory.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/Misc/KCStr.h"
#include "KorvaltCore.Game/Models/AdResultModels.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "KorvaltCore.Game/Views/UI/RVOfferPanel.h"
#include "KorvaltCore.Game/Views/UI/Windows/BonusLevelWindows.h"

namespace KorvaltCore::Game {

void BoostersController::Inject(Injector& inject) {
    InSceneController::Inject(inject);
    inject(boosterRunners);
    inject(saveData);
    inject(windowFactory);
    inject.Optional(rvRunner);
}

void BoostersController::Construct() {
    BoostersRecord& record = *saveData->value();
    for (const auto& config : GameCoreSettings::def()->boosters.dataConfigs) {
        // Presence in the record decides, not the amount: a booster spent down to 0 stays at 0,
        // while one newly added to the configs still gets its start amount on an older save.
        if (config && !record.Has(config->id)) {
            record.SetAmount(config->id, config->startAmount);
        }
    }
}

int BoostersController::GetAmount(std::string_view boosterId) const {
    return saveData->value()->GetAmount(boosterId);
}

IBoosterRunner* BoostersController::GetRunner(std::string_view boosterId) const {
    // The first match wins, so a second runner with the same id would never be reached.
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

void BoostersController::Earn(std::string_view boosterId) {
    windowFactory->Create<EarnBoosterDialog>(
        KCStr::BoosterEarn,
        {this,
         [this, id = std::string(boosterId)](EarnBoosterDialog* dialog) {
             const BoosterDataConfig* config = GetDataConfig(id);
             if (!config) {
                 // The dialog already exists at this point, so without a config it is destroyed
                 // before it is ever shown.
                 dialog->sceneObject()->Destroy();
                 return;
             }
             dialog->SetDataConfig(*config);
             RVOfferPanel* panel = dialog->rvOfferPanel();
             panel->Init(true);
             dialog->Show();
             panel->onNoThanksClick.On(dialog, [dialog] { dialog->Hide(); });
             panel->onRvClick.On(dialog, [this, dialog, panel, id, earnAmount = config->earnAmount] {
                 // The placement name ends in the booster id: a setting of "rv" and the id
                 // "hammer" give "rv_hammer".
                 const std::string placement = GameCoreSettings::def()->ads.placementNames.rvBooster + "_" + id;
                 RVResultModel* result = rvRunner ? rvRunner->TryRun(placement) : nullptr;
                 if (!result) {
                     return;
                 }
                 result->onClose.On(dialog, [this, dialog, panel, id, earnAmount, result] {
                     if (!result->isEarn) {
                         // No reward was earned, so the dialog stays open and the button is made
                         // usable again for another try.
                         panel->SetInteractableRVButton(true);
                         return;
                     }
                     // The amount is read when the video closes, not when the dialog opened, so
                     // changes made meanwhile are kept: 2 held and 3 earned make 5.
                     saveData->value()->SetAmount(id, GetAmount(id) + earnAmount);
                     hub->Get<KCSgnl::BoosterSignals::Earn>().Dispatch(id);
                     dialog->Hide();
                 });
             });
         }},
        /*pause*/ false);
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
    // Paid before the runner starts: with 3 held, code called from the runner's Run already reads
    // 2. The checks above all return before this point, so a refused run costs nothing.
    saveData->value()->SetAmount(boosterId, amount - 1);
    runner->Run(*config);
    hub->Get<KCSgnl::BoosterSignals::Run>().Dispatch(std::string(boosterId));
}

}
