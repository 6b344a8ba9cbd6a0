#pragma once

#include "Scene/Component.h"

namespace KorvaltCore::Game {

/// Hands the scene context on its own object, which must not run by itself, to the level manager.
class SceneContextRunner final : public Component {
    void Start() override;
};

}
