#pragma once

#include "KorvaltCore.Game/Views/CoreView.h"
#include "UI/Slider.h"
#include "UI/Text.h"

namespace KorvaltCore::Game {

class BonusLevelsController;
class Level;
class LevelManager;

/// Shows the number of the level, counted from 1, or of the bonus level that is playing.
class LevelDisplay final : public CoreView {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;
    void Construct() override;

    void SetText(std::string_view value) { _txtLevel->SetText(value); }

private:
    Ref<LevelManager> levelManager;
    Ref<BonusLevelsController> bonusLevelsController;

    std::string _prefix;
    std::string _prefixBonusLevel;
    Ref<Text> _txtLevel;
};

/// Shows the name of the level.
class LevelNameDisplay final : public CoreView {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;

private:
    void Start() override;

    Ref<Level> level;

    Ref<Text> _txtLevelName;
    bool _upperCase = false;
};

/// Shows how much of the level is done.
class LevelProgressDisplay final : public CoreView {
public:
    void Describe(Fields& fields) override;

    void SetProgress(float value) { _slider->SetValue(value); }

private:
    Ref<Slider> _slider;
};

}
