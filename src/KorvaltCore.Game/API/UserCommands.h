#pragma once

#include "Core/Object.h"

namespace KorvaltCore::Game {

/// Opens the privacy policy; a game that has one binds it.
class IPrivacyPolicyCommand : public Interface {
public:
    virtual void OpenPrivacy() = 0;
};

/// Opens the player's choices about their data, where the platform offers them.
class IDataSettingsCommand : public Interface {
public:
    virtual bool IsDataSettingsAvailable() const = 0;
    virtual void OpenDataSettings() = 0;
};

}
