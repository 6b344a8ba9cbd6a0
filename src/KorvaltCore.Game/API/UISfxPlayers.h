#pragma once

#include "Core/Object.h"

namespace KorvaltCore::Game {

/// Plays the sound of a button. A game that has one binds it; everyone injects it as optional.
class IButtonUiClickSfxPlayer : public Interface {
public:
    virtual void Play() = 0;
};

/// The ticking of a counter that runs up; it plays until stopped. Injected as optional.
class ICountingSfxPlayer : public Interface {
public:
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

/// The sound of a failed level, as its screen comes up. Injected as optional.
class ILevelFailUISfxPlay : public Interface {
public:
    virtual void Play() = 0;
};

/// The tick of a multiplier bar as its arrow enters a sector. Injected as optional.
class IMultiplierTickUISfxPlay : public Interface {
public:
    virtual void Play() = 0;
};

/// The sound of something gaining a level. Injected as optional.
class IUpgradeLevelUpSfxPlayer : public Interface {
public:
    virtual void Play() = 0;
};

}
