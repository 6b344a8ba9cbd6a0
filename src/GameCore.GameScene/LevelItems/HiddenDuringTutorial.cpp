/*
 * Switches a list of objects with the tutorial flag, once at construction and again on each
 * change.
 */
#include "GameCore.GameScene/LevelItems/HiddenDuringTutorial.h"

namespace GameCore::GameScene {

CONTENT_TYPE(HiddenDuringTutorial);
CONTENT_TYPE(ShownDuringTutorial);

void TutorialVisibility::Describe(Fields& fields) {
    fields("_objects", _objects);
}

void TutorialVisibility::Inject(Injector& inject) {
    inject(isTutorialActive);
}

void TutorialVisibility::Construct() {
    isTutorialActive->onChange.On(this, &TutorialVisibility::Apply);
    // The subscription reports later changes, so the present value has to be applied by hand.
    Apply(isTutorialActive->value());
}

void TutorialVisibility::Apply(bool tutorialActive) {
    for (SceneObject* object : _objects) {
        if (object) {
            // For HiddenDuringTutorial the field is false: a running tutorial gives true == false,
            // so the objects go off, and its end gives false == false, so they come on.
            object->SetActive(tutorialActive == _shownDuringTutorial);
        }
    }
}

}
