#pragma once

#include "KorvaltCore.Game/Views/CoreView.h"

class Renderer;

namespace KorvaltCore::Game {

class Level;

/// An object of the level, which knows its own extent and tells the hub when it is destroyed.
class LevelItem : public CoreView {
public:
    void Destroy(float t = 0) override;

    /// In its own frame: what its `BoundsMB` declares, or else the box around its renderers. Measured once.
    Bounds bounds();
    /// These two always go by the renderers.
    Bounds GetBounds(bool cached, const std::vector<const Renderer*>& except = {});
    void CacheBounds(const std::vector<const Renderer*>& except = {});

    /// The level that it lies in, if any.
    Level* level() const;

private:
    Bounds _cachedBounds;
    mutable Ref<Level> _cachedLevel;
};

}
