/*
 * Runs the app's frames and owns its systems, which are found by a slot number per type. `_slots`
 * gives quick access, while `_systems` holds ownership in order of creation, so the destructor can
 * delete the newest first.
 */
#include "Core/App.h"

#include "Core/Clock.h"

namespace {

App* currentApp = nullptr;

}

App::App(AppConfig config) : _config(std::move(config)) {
    if (currentApp) {
        throw std::logic_error("Only one app can run at a time.");
    }
    // Must be set before the clock is made, since `Get` goes through `Current`.
    currentApp = this;
    Get<Clock>();
}

App::~App() {
    _inFrame = true; // whatever is saved on the way out commits together
    onQuit.Invoke();
    onShutDown.Invoke();
    On(FramePhase::Save).Invoke();
    _inFrame = false;

    // The list is looked at afresh each round, so a system first made by another's destructor is
    // deleted too. `currentApp` stays set until the end for such calls.
    while (!_systems.empty()) {
        auto [slot, system] = std::move(_systems.back());
        _systems.pop_back();
        system.reset();
        _slots[slot] = nullptr;
    }
    currentApp = nullptr;
}

App& App::Current() {
    if (!currentApp) [[unlikely]] {
        throw std::logic_error("No app is running.");
    }
    return *currentApp;
}

bool App::IsRunning() {
    return currentApp != nullptr;
}

bool App::isPhone() const {
    return _config.platform == DevicePlatform::Android || _config.platform == DevicePlatform::Ios;
}

void App::RunFrame(double realSeconds) {
    Clock& clock = Get<Clock>();
    clock.BeginFrame(realSeconds);
    _inFrame = true;

    On(FramePhase::Loading).Invoke();
    On(FramePhase::Input).Invoke();
    while (clock.NextFixedStep()) {
        On(FramePhase::FixedUpdate).Invoke();
        On(FramePhase::Physics).Invoke();
    }
    // From `Start` on, phases run once each in the order of the enum, so moving an enumerator
    // changes the frame.
    for (auto phase = static_cast<std::size_t>(FramePhase::Start); phase < _phases.size(); ++phase) {
        _phases[phase].Invoke();
    }

    _inFrame = false;
}

// The count belongs to the process, so a type keeps its slot from one app to the next.
std::size_t App::NewSlot() {
    static std::size_t slotCount = 0;
    return slotCount++;
}

void App::AddSystem(std::size_t slot, void* system, OwnedSystem owned) {
    // The system is already constructed here; when this throws, `owned` deletes it.
    if (FindSystem(slot)) {
        throw std::logic_error("A system must be provided before its first use, and only once.");
    }
    _slots.resize(std::max(_slots.size(), slot + 1));
    _slots[slot] = system;
    _systems.emplace_back(slot, std::move(owned));
}
