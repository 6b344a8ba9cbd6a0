/*
 * Collects start callbacks until it is initialised itself, then runs them sorted by order, after a
 * delay or, if that is not positive, at once.
 */
#include "KorvaltCore.Game/Controllers/InitializeInOrderController.h"

#include "Core/Delay.h"

namespace KorvaltCore::Game {

void InitializeInOrderController::Initialize() {
    // Set before the wait, so the list is already closed during the delay and cannot change while
    // it is run.
    _initialized = true;
    if (delay > 0) {
        Delay::Real(static_cast<float>(delay) / 1000, {this, &InitializeInOrderController::RunEntries});
    } else {
        RunEntries();
    }
}

void InitializeInOrderController::Add(Callback<> callback, int order) {
    if (_initialized) {
        Log::Error("Initialize stage passed!");
        return;
    }
    _entries.push_back({std::move(callback), order});
}

void InitializeInOrderController::RunEntries() {
    std::ranges::stable_sort(_entries, {}, &Entry::order);
    for (const Entry& entry : _entries) {
        entry.callback();
    }
}

}
