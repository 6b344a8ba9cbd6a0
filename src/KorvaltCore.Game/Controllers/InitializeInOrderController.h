#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"

namespace KorvaltCore::Game {

/// Starts the services that depend on one another's start, in ascending order, shortly after the scene has initialised.
class InitializeInOrderController final : public Implements<ControllerInternal, IInitializable> {
public:
    static constexpr int ExecutionOrder = 100000;

    void Initialize() override;

    /// Equal orders run as they were added. Refused, with an error, once this controller has begun to initialise.
    void Add(Callback<> callback, int order);

    /// Milliseconds of real time.
    int delay = 100;

private:
    struct Entry {
        Callback<> callback;
        int order = 0;
    };

    void RunEntries();

    std::vector<Entry> _entries;
    bool _initialized = false;
};

}
