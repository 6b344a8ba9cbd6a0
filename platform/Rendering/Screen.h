#pragma once

#include "Core/Event.h"
#include "Core/Math.h"

/// The surface that the app draws on, in pixels, with the origin at the lower left. The host says what it is; a
/// headless app has one too.
///
///     const bool portrait = Screen::height() > Screen::width();
///     Screen::onResize().Add(this, &Canvas::Fit);
///     Screen::Resize({1080, 2400});
namespace Screen {

inline constexpr Vector2Int DefaultSize{540, 960};

int width();
int height();
Vector2 size();
/// The part that no notch or system bar covers.
Rect safeArea();
/// The height in pixels along the bottom edge that the app itself covers with an overlay of its own, such as an
/// advertising banner; 0 while nothing lies there. Whoever draws that overlay keeps it up to date.
float bottomInset();
void SetBottomInset(float pixels);
/// The safe area above the bottom inset: where what must stay in sight goes.
Rect openArea();

/// The size or the safe area has changed.
Event<>& onResize();
/// For hosts and tests. With no safe area given, all of the screen is safe.
void Resize(Vector2Int size, const std::optional<Rect>& safeArea = {});

}
