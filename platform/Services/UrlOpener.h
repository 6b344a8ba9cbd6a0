#pragma once

#include "Core/Log.h"

#include <string>

/// Hands an address to the device's browser or mail program. The app owns it. A host that has such programs provides
/// its own; this one only warns.
///
///     App::Get<UrlOpener>().Open("mailto:support@example.com");
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void Open(const std::string&) { Log::Warning("This host cannot open addresses"); }
};
