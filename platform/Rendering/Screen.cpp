#include "Rendering/Screen.h"

#include "Core/App.h"

namespace {

struct ScreenState {
    Vector2Int size = Screen::DefaultSize;
    Rect safeArea{{0, 0}, Vector2(Screen::DefaultSize)};
    Event<> onResize;
};

ScreenState& State() {
    return App::Get<ScreenState>();
}

}

int Screen::width() {
    return State().size.x;
}
int Screen::height() {
    return State().size.y;
}
Vector2 Screen::size() {
    return State().size;
}
Rect Screen::safeArea() {
    return State().safeArea;
}
Event<>& Screen::onResize() {
    return State().onResize;
}

void Screen::Resize(Vector2Int size, const std::optional<Rect>& safeArea) {
    ScreenState& state = State();
    size = glm::max(size, 1);
    const Rect safe = safeArea.value_or(Rect{{0, 0}, Vector2(size)});
    if (size != state.size || safe != state.safeArea) {
        state.size = size;
        state.safeArea = safe;
        state.onResize.Invoke();
    }
}
