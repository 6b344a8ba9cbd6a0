/*
 * Draws the level and money buttons of the cheat panel and carries out what they ask. The level
 * buttons and the typed number both end in SetLevel, which stores a clamped number and restarts
 * the running level. The money buttons look up the currency model in the running scene at each
 * press, so nothing is held across levels. Without a cheat panel, Construct registers nothing and
 * no button is drawn.
 */
#include "KorvaltCore.Game/Controllers/KCCheatCommandsController.h"

#include "DebugUI/DebugGui.h"
#include "Injection/Context.h"
#include "KorvaltCore.Game/API/IDebugLogConsole.h"
#include "KorvaltCore.Game/LevelSystem/Level.h"
#include "KorvaltCore.Game/LevelSystem/LevelManager.h"
#include "KorvaltCore.Game/Models/PlayerSoftCurrencyCollectModel.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"

#include <charconv>

namespace KorvaltCore::Game {

namespace {

// The highest stored level number; the panel shows and takes numbers one higher than the stored
// ones.
constexpr int MaxLevelNum = 999;
constexpr float LevelFieldWidth = 100;

}

void KCCheatCommandsController::Inject(Injector& inject) {
    inject.Optional(debugLogConsole);
    inject.Optional(cheatPanelGUI);
    inject(biasSaveProperty);
    inject(levelManager);
}

void KCCheatCommandsController::Construct() {
    if (cheatPanelGUI) {
        _levelNumStr = "1";
        cheatPanelGUI->Add({this, &KCCheatCommandsController::DrawSection});
    }
}

void KCCheatCommandsController::DrawSection(float width, float) {
    DebugGui& gui = DebugGui::Get();
    if (GameCoreSettings::def()->levels.enableCheatPanel) {
        gui.Box(width, [&] {
            gui.Label(fmt::format("Actual level index {0}", levelManager->actualLevelIndex() + 1));
            gui.Row(3, [this] { DrawLevelSteps(); });
            gui.Row(2, [this] { DrawLevelEntry(); });
        });
    }
    gui.Box(width, [this] { DrawMoney(); });
}

void KCCheatCommandsController::DrawLevelSteps() {
    DebugGui& gui = DebugGui::Get();
    // Held in 64 bits so that the steps below cannot overflow before SetLevel clamps them: "Prev
    // Level" at 0 asks for -1 and stays at 0.
    const std::int64_t levelNum = levelManager->levelNumSaveProperty.value();
    if (gui.Button("Prev Level")) {
        SetLevel(levelNum - 1);
    }
    if (gui.Button("Restart Level")) {
        RestartLevel();
    }
    if (gui.Button("Next Level")) {
        SetLevel(levelNum + 1);
    }
}

void KCCheatCommandsController::DrawLevelEntry() {
    DebugGui& gui = DebugGui::Get();
    if (gui.Button("Set Level")) {
        SetTypedLevel();
    }
    gui.TextField(_levelNumStr, LevelFieldWidth);
}

void KCCheatCommandsController::DrawMoney() {
    DebugGui& gui = DebugGui::Get();
    const auto offer = [&](int amount) {
        // The model is looked up only after a press, and a press with no level running does
        // nothing.
        if (gui.Button(fmt::format("{:+}", amount)) && money()) {
            money()->Earn(amount, true);
        }
    };
    gui.Label("Money");
    // Gives two rows, +100 and +1000, then -100 and -1000; the format writes the plus sign out.
    for (const int sign : {1, -1}) {
        gui.Row(2, [&] {
            offer(sign * 100);
            offer(sign * 1000);
        });
    }
    if (gui.Button("0") && money()) {
        // Takes the whole balance away by earning its negative: a total of 250 earns -250.
        money()->Earn(-money()->total(), true);
    }
}

void KCCheatCommandsController::SetLevel(std::int64_t levelNum) {
    levelManager->levelNumSaveProperty.SetValue(static_cast<int>(Math::Clamp(levelNum, 0, MaxLevelNum)));
    // The number is stored first, so the restart already finds the new one.
    RestartLevel();
}

void KCCheatCommandsController::SetTypedLevel() {
    int typed = 0;
    const char* end = _levelNumStr.data() + _levelNumStr.size();
    // The whole text must be a number that fits an int: "12a" stops before the end, and an empty
    // text or one with a leading space fails outright, so each only logs a warning.
    if (const auto result = std::from_chars(_levelNumStr.data(), end, typed);
        result.ec == std::errc() && result.ptr == end) {
        // Typed numbers count from 1 and stored ones from 0: "5" stores 4, while "5000" becomes
        // 4999 and is clamped to 999. Widening before the subtraction keeps the lowest int from
        // overflowing.
        SetLevel(std::int64_t{typed} - 1);
    } else {
        Log::Warning("\"{}\" is not a level number.", _levelNumStr);
    }
}

void KCCheatCommandsController::RestartLevel() {
    if (Level* level = levelManager->level()) {
        level->Restart();
    }
}

PlayerSoftCurrencyCollectModel* KCCheatCommandsController::money() const {
    SceneContext* context = levelManager->sceneContext();
    return context && context->hasRun() ? context->container().TryResolve<PlayerSoftCurrencyCollectModel>() : nullptr;
}

}
