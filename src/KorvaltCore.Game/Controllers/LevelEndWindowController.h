#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"

namespace KorvaltCore::Game {

class BonusLevelsModel;
class UIWindowFactory;

/// Opens the win screen when the level is won, and the fail screen when it is lost; a tap on either goes on.
class LevelEndWindowController final : public ControllerInternal {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

    Ref<UIWindowFactory> factory;
    Ref<BonusLevelsModel> bonusLevelsModel;
    float winWindowShowDelay = 0.1f;
    float failWindowShowDelay = 0.1f;
    std::string winWindowId = "LevelWin";
    std::string failWindowId = "LevelFail";

private:
    void Open(const std::string& id, float delay, void (Level::*onClick)());
};

}
