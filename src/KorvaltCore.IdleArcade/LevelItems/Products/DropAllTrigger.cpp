/*
 * Listens to the collider on its own object and, when the entering collider's object carries a
 * MainCharacterView, hands the work to the injected DropAllController. Other colliders are
 * ignored, and leaving the trigger does nothing.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Products/DropAllTrigger.h"

#include "KorvaltCore.IdleArcade/Controllers/SceneContext/DropAllController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/MainCharacterView.h"
#include "Physics/Collider.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(DropAllTrigger);

void DropAllTrigger::Inject(Injector& inject) {
    CoreView::Inject(inject);
    inject(dropAllController);
}

void DropAllTrigger::Construct() {
    Ref(GetComponent<Collider>())->onTriggerEnter.Add(this, [this](const Collider* other) {
        if (other->GetComponent<MainCharacterView>()) {
            dropAllController->DropAll();
        }
    });
}

}
