/*
 * Holds the app's one screen state and tells listeners when the host changes it.
 */
#include "Rendering/Screen.h"

#include "Core/App.h"

namespace {

struct ScreenState {
    Vector2Int size = Screen::DefaultSize;
    Rect safeArea{{0, 0}, Vector2(Screen::DefaultSize)};
    float bottomInset = 0;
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
float Screen::bottomInset() {
    return State().bottomInset;
}
void Screen::SetBottomInset(float pixels) {
    State().bottomInset = std::max(pixels, 0.0f);
}
Rect Screen::openArea() {
    const Rect safe = safeArea();
    // The inset counts from the screen's edge, not the safe area's. With a safe area from 40 to
    // 900, an inset of 100 starts the open area at 100, one of 20 at 40, and one of 1000 leaves no
    // height.
    const float bottom = std::clamp(bottomInset(), safe.min().y, safe.max().y);
    return Rect::FromMinMax({safe.min().x, bottom}, safe.max());
}
Event<>& Screen::onResize() {
    return State().onResize;
}

void Screen::Resize(Vector2Int size, const std::optional<Rect>& safeArea) {
    ScreenState& state = State();
    size = glm::max(size, 1);
    const Rect safe = safeArea.value_or(Rect{{0, 0}, Vector2(size)});
    if (size != state.size || safe != state.safeArea) {
        // Both are stored before the event, so that listeners already read the new values.
        state.size = size;
        state.safeArea = safe;
        state.onResize.Invoke();
    }
}
