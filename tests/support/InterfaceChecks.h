#pragma once

#include "Core/Math.h"

class Component;

/// Checks of where the interface lies on the screen, for tests that open windows in screens of several shapes.
///
///     ExpectInside(*window, InterfaceArea());
namespace InterfaceChecks {

/// The top of the placeholder banner, or 0 while none shows.
float BannerTop();
/// Where the interface may reach: the safe area, above the banner.
Rect InterfaceArea();
/// Every panel, word and button under `root` lies inside `area`; words by the width of their letters, which are
/// centred in a box that may be wider. Fails also when there is nothing to check.
void ExpectInside(const Component& root, const Rect& area);

}
