/*
 * Gathers hooks while builds are nested and lets the outermost build sort and run them.
 */
#include "Injection/Startup.h"

#include "Core/Log.h"

void Startup::Build(const Action& work) {
    if (std::exchange(_building, true)) {
        work();
        return;
    }
    try {
        work();
    } catch (...) {
        _building = false;
        _entries.clear();
        throw;
    }
    _building = false;

    // The flag is down and the list emptied by now, so a hook added by a running hook runs at
    // once.
    auto entries = std::exchange(_entries, {});
    std::ranges::stable_sort(entries, {}, &Entry::rank);
    for (const Entry& entry : entries) {
        if (entry.initializable) {
            Log::Guard([&] { entry.initializable->Initialize(); });
        }
    }
}

void Startup::Add(IInitializable* initializable, int order, int containerSerial) {
    Build([&] { _entries.push_back({initializable, {order, containerSerial}}); });
}
