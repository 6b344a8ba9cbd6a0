#pragma once

#include "Scene/Component.h"

namespace KorvaltCore::Tools {

/// What the game asks of the web browser that it runs in. No supported host is one.
namespace KCWebGLHelper {

constexpr bool IsMobileBrowser() {
    return false;
}
constexpr bool WindowFocus() {
    return false;
}

}

/// The object to which a web browser would send its messages.
class WebGLHandler final : public Component {};

}
