#pragma once

#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "Rendering/Renderer.h"

namespace KorvaltCore::Game {

/// A place in a level where advertising may be shown.
class InPlaySpot : public Component {
protected:
    InPlaySpot() = default;
};

/// A spot that shows its advertising on the renderer of its object.
class InPlayBillboard final : public InPlaySpot {
public:
    Renderer* renderer() const { return _renderer.value(); }

private:
    CachedComponent<Renderer> _renderer{this};
};

}
