#pragma once

#include "Rendering/Graphics.h"

class Window;
union SDL_Event;

/// Runs an app in a resizable window, in real time, at no more than its target frame rate. The mouse is a finger.
///
///     WindowHost host("Showroom", {540, 960}, config);
///     SceneLoading::Begin("LoadScene");
///     return host.Run();
class WindowHost {
public:
    /// Throws, with a message for the player, if there is no display or no OpenGL ES 3.
    WindowHost(const std::string& title, Vector2Int size, AppConfig config);
    ~WindowHost();

    /// Returns the exit code once the window is closed, the process is asked to end or the app quits.
    int Run();

private:
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleTouch(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void SetHidden(bool hidden);
    /// Gives up smooth edges on a machine that keeps missing a playable frame rate with them.
    void AdaptQuality(std::chrono::duration<double> frameWork);

    std::unique_ptr<Window> _window;
    std::unique_ptr<GraphicsDevice> _device;
    App _app;
    /// The system's id for each finger that is down, by our number for it.
    std::vector<std::optional<std::int64_t>> _fingers;
    bool _hidden = false;
    int _slowFrames = 0; // less the quick ones since
};
