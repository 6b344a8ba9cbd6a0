/*
 * Listens for the win and fail signals and opens the matching window through one shared path,
 * Open. The two cases differ only in window id, delay and the Level method that a tap calls: Next
 * after a win, Restart after a failure.
 */
#include "KorvaltCore.Game/Controllers/LevelEndWindowController.h"

#include "KorvaltCore.Game/Factories/UIWindowFactory.h"
#include "KorvaltCore.Game/LevelSystem/Level.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/Models/BonusLevelsModel.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "KorvaltCore.Game/Views/UI/Windows/LevelEndWindows.h"

namespace KorvaltCore::Game {

void LevelEndWindowController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(factory);
    inject(bonusLevelsModel);
}

void LevelEndWindowController::Construct() {
    const auto& windows = GameCoreSettings::def()->uiWindows;
    // Replaces the defaults of the header. The handlers below read ids and delays when a signal
    // arrives, so a later change to these fields still counts.
    winWindowShowDelay = windows.winWindowShowDelay;
    failWindowShowDelay = windows.failWindowShowDelay;
    hub->Get<KCSgnl::LevelSignals::Win>().On(this,
                                             [this](Level*) { Open(winWindowId, winWindowShowDelay, &Level::Next); });
    hub->Get<KCSgnl::LevelSignals::Fail>().On(
        this, [this](Level*) { Open(failWindowId, failWindowShowDelay, &Level::Restart); });
}

void LevelEndWindowController::Open(const std::string& id, float delay, void (Level::*onClick)()) {
    factory->Create<LevelEndWindow>(id,
                                    {this,
                                     [this, delay, onClick](LevelEndWindow* window) {
                                         // The handler is attached before the window shows, and
                                         // the level is looked up at the tap, not when the window
                                         // is made.
                                         window->onClick.On(this, [this, onClick] { (level.get()->*onClick)(); });
                                         window->Show(delay);
                                     }},
                                    /*pause*/ false);
}

}
