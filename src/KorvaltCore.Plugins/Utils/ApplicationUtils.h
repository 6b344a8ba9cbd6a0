/*
 * Passes a quit request to the current application, with exit code 0 by default.
 */
#pragma once

#include "Core/App.h"

namespace KorvaltCore::Tools::ApplicationUtils {

inline void Quit(int exitCode = 0) {
    App::Current().Quit(exitCode);
}

}
