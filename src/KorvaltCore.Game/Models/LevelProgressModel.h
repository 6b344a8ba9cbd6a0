#pragma once

#include "KorvaltCore.Game/Models/CoreModel.h"

namespace KorvaltCore::Game {

/// How much of the current level is done, from 0 to 1, as a game reports it.
class LevelProgressModel final : public CoreModel {
public:
    float progress() const { return _progress; }
    void SetProgress(float value) {
        _progress = value;
        DispatchChange();
    }

private:
    float _progress = 0;
};

}
