/*
 * Answers whether the pointer is over the interface, by asking the event system or by casting a
 * ray.
 */
#include "KorvaltCore.Plugins/Utils/UiUtils.h"

#include "Input/Input.h"

namespace KorvaltCore::Tools {

bool UiUtils::IsPointerOverSceneObject(const EventSystem* eventSystem) {
    if (!eventSystem) {
        return false;
    }
    const auto touches = Input::Get().touches();
    // Only the first touch counts, and only in its opening phase.
    const bool touchBegan = !touches.empty() && touches[0]->phase == TouchPhase::Began;
    // The call without an id is for the mouse; a touch has to be asked about by its own id.
    return eventSystem->IsPointerOverElement() ||
           (touchBegan && eventSystem->IsPointerOverElement(touches[0]->pointerId));
}

bool UiUtils::IsPointerOverUIObject(const EventSystem* eventSystem) {
    return eventSystem && EventSystem::Raycast(Input::Get().mousePosition());
}

}
