#include "GameCore.GameScene/LevelItems/HiddenDuringTutorial.h"

namespace GameCore::GameScene {

CONTENT_TYPE(HiddenDuringTutorial);

void HiddenDuringTutorial::Describe(Fields& fields) {
    fields("_objects", _objects);
}

void HiddenDuringTutorial::Inject(Injector& inject) {
    inject(isTutorialActive);
}

void HiddenDuringTutorial::Construct() {
    isTutorialActive->onChange.On(this, &HiddenDuringTutorial::Apply);
    Apply(isTutorialActive->value());
}

void HiddenDuringTutorial::Apply(bool tutorialActive) {
    for (SceneObject* object : _objects) {
        if (object) {
            object->SetActive(!tutorialActive);
        }
    }
}

}
