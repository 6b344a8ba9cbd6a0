#pragma once

#include "Core/Callback.h"
#include "Injection/Implements.h"

#include <vector>

/// Holds initialise hooks back while containers are being built, so that a scene and all the contexts inside it start
/// together: by execution order, then outer containers first, then in the order the hooks were added.
class Startup {
public:
    /// Runs the work; if no other such work encloses it, then runs the hooks that have gathered.
    void Build(const Action& work);
    void Add(IInitializable* initializable, int order, int containerSerial);
    int NextContainerSerial() { return _containerCount++; }

private:
    struct Entry {
        Ref<IInitializable> initializable;
        std::pair<int, int> rank;
    };

    std::vector<Entry> _entries;
    bool _building = false;
    int _containerCount = 0;
};
