#pragma once

#include "Scene/Transform.h"

namespace KorvaltCore::Tools::TemplateTransformExtensions {

/// Whether anything was reverted. A running game's objects keep no tie to their templates, so nothing ever is.
inline bool RevertAllAddedChildren(Transform*) {
    return false;
}

}
