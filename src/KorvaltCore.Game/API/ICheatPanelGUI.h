#pragma once

#include "Core/Callback.h"

namespace KorvaltCore::Game {

/// The hidden panel to which any system can add controls. It is bound only in a build with the cheat tools switched on.
class ICheatPanelGUI : public Interface {
public:
    virtual bool active() const = 0;
    virtual void SetActive(bool value) = 0;
    virtual void OnGUI() = 0;
    /// The entry draws with `DebugGui`, given the width and height there is, for as long as its owner lives. Higher
    /// priorities come first.
    virtual void Add(Callback<float, float> onGui, int priority = 0) = 0;
};

}
