#pragma once

#include "Core/Object.h"

#include <unordered_map>

/// The device's copies of meshes or textures. A copy is made on first use and goes once its original has.
template <class Original, class Copy>
class GlCache {
public:
    /// Brings the copy up to date through its `Update(original, versionItHad)`.
    Copy& Get(const Original& original) {
        auto [place, isNew] = _entries.try_emplace(&original);
        Entry& entry = place->second;
        if (isNew) {
            entry.original = &original;
        }
        if (entry.version != original.version()) {
            entry.copy.Update(original, std::exchange(entry.version, original.version()));
        }
        return entry.copy;
    }

    /// Call it before each picture: a new original may have the address of a dead one.
    void DropOrphans() {
        std::erase_if(_entries, [](const auto& entry) { return !entry.second.original.IsAlive(); });
    }

private:
    struct Entry {
        Owner original;
        int version = -1;
        Copy copy;
    };

    std::unordered_map<const Original*, Entry> _entries;
};
