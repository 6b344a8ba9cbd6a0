#pragma once

#include "Core/Object.h"

namespace KorvaltCore::Game {

/// Plays the sound of a button. A game that has one binds it; everyone injects it as optional.
class IButtonUiClickSfxPlayer : public Interface {
public:
    virtual void Play() = 0;
};

}
