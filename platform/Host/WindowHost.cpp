/*
 * Runs an app in a window. Each turn of Run waits until the next frame is due, hands the waiting
 * SDL events to Input, Screen or the app, runs one frame and weighs how long it took. Drawing
 * happens inside that frame, through the handler added to its draw phase, and is left out while
 * the window is hidden.
 */
#include "Host/WindowHost.h"

#include "Host/SdlDevices.h"
#include "Host/SoundDevice.h"
#include "Host/Window.h"
#include "Input/Input.h"
#include "Rendering/Gl/GlDevice.h"
#include "Rendering/Screen.h"

#include <SDL.h>

#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int DefaultFrameRate = 60;
constexpr std::chrono::milliseconds SlowFrame{33};
constexpr int SlowFramesBorne = 90;

// The position in Codes is the key's value: D is at 3. A code that is not found gives the position
// past the end, which is Key::Other.
Key KeyOf(SDL_Scancode code) {
    constexpr std::array Codes{SDL_SCANCODE_W,  SDL_SCANCODE_A,    SDL_SCANCODE_S,    SDL_SCANCODE_D,
                               SDL_SCANCODE_UP, SDL_SCANCODE_DOWN, SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT};
    static_assert(Codes.size() == static_cast<std::size_t>(Key::Other), "in the order of the keys");
    return static_cast<Key>(std::ranges::find(Codes, code) - Codes.begin());
}

void HandleKey(const SDL_KeyboardEvent& key) {
    const bool isDown = key.type == SDL_KEYDOWN;
    // A held key repeats. Its state is set only once, but backspace and enter below are typed
    // again with each repeat.
    if (!key.repeat) {
        Input::Get().SetKey(KeyOf(key.keysym.scancode), isDown);
    }
    if (isDown && (key.keysym.sym == SDLK_BACKSPACE || key.keysym.sym == SDLK_RETURN)) {
        // SDL sends no text events for these two keys. The length is given because each is a
        // single character with no terminator.
        Input::Get().Type({key.keysym.sym == SDLK_RETURN ? &Input::Enter : &Input::Backspace, 1});
    }
}

PointerButton ButtonOf(int button) {
    return button == SDL_BUTTON_LEFT    ? PointerButton::Primary
           : button == SDL_BUTTON_RIGHT ? PointerButton::Secondary
                                        : PointerButton::Middle;
}

}

// The device is created after the window, because it needs the window's context to be current.
WindowHost::WindowHost(const std::string& title, Vector2Int size, AppConfig config)
    : _window(std::make_unique<Window>(title, size)), _device(CreateGlDevice()), _app(std::move(config)) {
    Screen::Resize(_window->pixelSize());
    App::Provide<IAudioOutput, SoundDevice>();
    App::Provide<VibrationMotor, SdlVibrationMotor>();
    App::Provide<UrlOpener, SdlUrlOpener>();
    App::Provide<SystemMessage, SdlSystemMessage>();
    Graphics& graphics = App::Get<Graphics>();
    graphics.device = _device.get();
    _app.On(FramePhase::Draw).Add(&graphics, [this, &graphics] {
        if (!_hidden) {
            graphics.DrawScreen();
            _window->Present();
        }
    });
}

WindowHost::~WindowHost() = default;

int WindowHost::Run() {
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
    for (;;) {
        // Asked only between frames, so a quit during events or a frame still lets that frame
        // finish.
        if (const std::optional<int> exitCode = _app.exitCode()) {
            return *exitCode;
        }
        // A late frame is not made up for, beyond starting the next one at once.
        const std::chrono::nanoseconds second = std::chrono::seconds(1);
        // At 60 frames a second the next frame is due 16.7 ms after the last was. If that moment
        // has passed, the schedule starts afresh from now, so no burst of frames follows a hitch.
        due =
            std::max(due + second / (_app.targetFrameRate > 0 ? _app.targetFrameRate : DefaultFrameRate), Clock::now());
        std::this_thread::sleep_until(due);

        for (SDL_Event event; SDL_PollEvent(&event);) {
            Handle(event);
        }
        const Clock::time_point now = Clock::now();
        // Measured from the start of one frame to the start of the next, so the sleep is included.
        _app.RunFrame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        AdaptQuality(Clock::now() - now);
    }
}

void WindowHost::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: // also what SDL makes of SIGTERM and SIGINT
        _app.Quit();
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        HandleMouse(event);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        HandleTouch(event);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        Input::Get().Type(event.text.text);
        break;
    case SDL_WINDOWEVENT:
        HandleWindow(event);
        break;
    default:
        break;
    }
}

void WindowHost::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        Input::Get().Move(_window->ToScreen(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEBUTTONDOWN) {
        Input::Get().Press(_window->ToScreen(event.button.x, event.button.y), 0, ButtonOf(event.button.button));
    } else {
        Input::Get().Release(_window->ToScreen(event.button.x, event.button.y));
    }
}

void WindowHost::HandleTouch(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return; // a touchpad, which moves the mouse
    }
    // Touches come as fractions from the top left: y 0.25 on a screen 800 high becomes 600.
    const Vector2 position = Vector2(touch.x, 1 - touch.y) * Screen::size();
    // Gives the finger's place in _fingers, or the size of the list if it is not there. Looking
    // for an empty id finds the first free place.
    const auto numberOf = [this](std::optional<std::int64_t> id) {
        return static_cast<int>(std::ranges::find(_fingers, id) - _fingers.begin());
    };
    if (event.type == SDL_FINGERDOWN) {
        const int finger = numberOf(std::nullopt);
        // Grows the list by one only when no place is free. If the second of three fingers lifts,
        // the next one down takes number 1, and the others keep theirs.
        _fingers.resize(std::max<std::size_t>(_fingers.size(), finger + 1));
        _fingers[finger] = touch.fingerId;
        Input::Get().Press(position, finger);
    } else if (const int finger = numberOf(touch.fingerId); finger < std::ssize(_fingers)) {
        if (event.type == SDL_FINGERMOTION) {
            Input::Get().Move(position, finger);
        } else {
            Input::Get().Release(position, finger);
            // The place is emptied and not erased, since erasing would renumber the fingers after
            // it.
            _fingers[finger].reset();
        }
    }
}

void WindowHost::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        Screen::Resize(_window->pixelSize());
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Input::Get().ReleaseAll();
        // Fingers still on the glass are forgotten along with their presses, so their later moves
        // and lifts match nothing and are ignored.
        _fingers.clear();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        SetHidden(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        SetHidden(false);
        break;
    default:
        break;
    }
}

void WindowHost::SetHidden(bool hidden) {
    // Being maximized while already visible changes nothing, so the app hears only of real
    // changes.
    if (std::exchange(_hidden, hidden) != hidden) {
        _app.onPause.Invoke(hidden);
    }
}

void WindowHost::AdaptQuality(std::chrono::duration<double> frameWork) {
    // Slow frames count up and others down: 60 slow, 20 quick and 50 slow ones reach 90. The floor
    // of 0 keeps a long smooth stretch from putting off the reaction later.
    _slowFrames = Math::Clamp(_slowFrames + (frameWork > SlowFrame ? 1 : -1), 0, SlowFramesBorne);
    // The exchange makes this happen once, and not at all if smoothing was already off.
    if (_slowFrames == SlowFramesBorne && std::exchange(App::Get<Graphics>().smoothEdges, false)) {
        Log::Info("Drawing is slow on this machine, so edges are no longer smoothed.");
    }
}
