#pragma once

#include "UI/EventSystem.h"

/// With no event system, the pointer is over nothing.
namespace KorvaltCore::Tools::UiUtils {

/// Whether the mouse is over an interface element, or the first touch has just begun over one.
bool IsPointerOverSceneObject(const EventSystem* eventSystem = EventSystem::current());
/// Whether a ray cast at the mouse position hits an interface element.
bool IsPointerOverUIObject(const EventSystem* eventSystem = EventSystem::current());

}
