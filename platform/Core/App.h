#pragma once

#include "Core/Event.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

enum class DevicePlatform { Android, Ios, WebGl, Desktop };

/// What the host tells the app about where it runs.
struct AppConfig {
    /// Searched in order, so an earlier folder overrides files of a later one.
    std::vector<std::filesystem::path> contentDirs;
    std::filesystem::path saveDir;
    std::uint64_t seed = 1;
    std::string version = "1.0.0";
    DevicePlatform platform = DevicePlatform::Android;
    /// Names this device to the developer tools; empty leaves it to `Preferences::deviceId()`, this install's own.
    std::string deviceId;
    /// The calendar time at which the app starts; from there it follows real time.
    std::chrono::sys_seconds startedAt{};
    /// Log lines of this level and above are printed to the standard error stream; none if it is empty.
    std::optional<LogLevel> printedLogLevel = LogLevel::Info;
};

/// The steps of a frame, in order. The two fixed steps repeat for every 0.02 s of scaled time that has passed.
enum class FramePhase {
    Loading,
    Input,
    FixedUpdate,
    Physics,
    Start,
    Update,
    Tweens,
    Routines,
    Animation,
    LateUpdate,
    Cameras,
    Layout,
    Draw,
    Destroy,
    Save,
};

/// One run of the game. It owns all state that would otherwise be static, so a second run in the same process starts
/// clean. The host makes it and runs its frames; only one exists at a time. A system is any class that the app keeps
/// one instance of: it is made on first use, and hooks into the frame from its constructor.
///
///     Tweener::Tweener() { App::Current().On(FramePhase::Tweens).Add(this, &Tweener::Step); }
///     App::Get<Tweener>().Add(tween);
///     app.RunFrame(1.0 / 60);
class App {
public:
    explicit App(AppConfig config);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    /// Raises `onQuit`, then `onShutDown`, runs the save phase once more, and deletes the systems, newest first.
    ~App();

    static App& Current();
    static bool IsRunning();

    /// The app's instance of T, made on first use.
    template <class T>
    static T& Get() {
        T* system = Find<T>();
        return system ? *system : Provide<T, T>();
    }

    /// The app's instance of T, if there is one yet.
    template <class T>
    static T* Find() {
        return static_cast<T*>(Current().FindSystem(SlotOf<T>()));
    }

    /// Makes the app's instance of `Contract`. This is how a host or a test chooses what stands behind a service.
    template <class Contract, class Implementation = Contract, class... Args>
    static Implementation& Provide(Args&&... args) {
        auto* system = new Implementation(std::forward<Args>(args)...);
        Current().AddSystem(SlotOf<Contract>(), static_cast<Contract*>(system),
                            {system, [](void* owned) { delete static_cast<Implementation*>(owned); }});
        return *system;
    }

    /// Runs one frame that took `realSeconds`.
    void RunFrame(double realSeconds);
    /// Whether a frame is running now.
    bool inFrame() const { return _inFrame; }
    Event<>& On(FramePhase phase) { return _phases[static_cast<std::size_t>(phase)]; }

    /// Asks the host to end the run after this frame.
    void Quit(int exitCode = 0) { _exitCode = exitCode; }
    std::optional<int> exitCode() const { return _exitCode; }

    const AppConfig& config() const { return _config; }
    bool isPhone() const;

    int targetFrameRate = 60;
    Event<LogLevel, std::string_view> onLog;
    /// The app went to the background (true) or came back (false).
    Event<bool> onPause;
    /// The run is about to end; everything is still alive.
    Event<> onQuit;
    /// For systems: destroy what runs game code when it dies, while the other systems still exist.
    Event<> onShutDown;

private:
    using OwnedSystem = std::unique_ptr<void, void (*)(void*)>;

    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NewSlot();
        return slot;
    }
    static std::size_t NewSlot();
    void* FindSystem(std::size_t slot) const { return slot < _slots.size() ? _slots[slot] : nullptr; }
    void AddSystem(std::size_t slot, void* system, OwnedSystem owned);

    AppConfig _config;
    std::array<Event<>, static_cast<std::size_t>(FramePhase::Save) + 1> _phases;
    std::vector<void*> _slots;
    std::vector<std::pair<std::size_t, OwnedSystem>> _systems; // in order of creation
    std::optional<int> _exitCode;
    bool _inFrame = false;
};

/// Calls back in every frame's update step, until the owner is gone or the subscription is disposed.
template <class OwnerPointer, class Function>
Subscription EveryUpdate(const OwnerPointer& owner, Function function) {
    return App::Current().On(FramePhase::Update).Add(owner, std::move(function));
}
