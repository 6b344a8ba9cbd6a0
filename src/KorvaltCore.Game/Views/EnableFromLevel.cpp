/*
 * At start, keeps its object active only if the level number has reached _fromLevel.
 */
#include "KorvaltCore.Game/Views/EnableFromLevel.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(EnableFromLevel);

void EnableFromLevel::Start() {
    sceneObject()->SetActive(levelNum->value() >= _fromLevel);
}

}
