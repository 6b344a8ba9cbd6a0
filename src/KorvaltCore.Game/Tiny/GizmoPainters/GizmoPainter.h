#pragma once

#include "KorvaltCore.Game/Tiny/TinyBehaviour.h"

namespace KorvaltCore::Game {

/// Marks an object whose outline its authors want to see. It does nothing in the running game.
class GizmoPainter : public TinyBehaviour {};

/// Outlines the box collider on its object.
class BoxColliderGizmoPainter final : public GizmoPainter {};

class SphereGizmoPainter final : public GizmoPainter {};

}
