/*
 * Spawns named effects from the shared effect stack, on direct calls or when the signal that a
 * visitor is being stacked arrives.
 */
#include "GameCore.GameScene/Controllers/SceneContext/VfxsController.h"

#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorCharacterView.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.IdleArcade/Models/VisitorCharacterModel.h"
#include "Rendering/ParticleSystem.h"

namespace GameCore::GameScene {

namespace {

/// The poof comes out of the visitor's middle, not its feet.
constexpr float PoofHeight = 1;

}

void VfxsController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(vfxStack);
}

void VfxsController::Construct() {
    hub->Get<IASgnl::VisitorStackingSignals::Start>().On(this, &VfxsController::OnVisitorStacked);
}

void VfxsController::OnVisitorStacked(const VisitorPtr& visitor) {
    if (visitor && visitor->view) {
        vfxStack->Spawn(PoofVfx, visitor->view->transform()->position() + Vector3(0, PoofHeight, 0));
    }
}

void VfxsController::PlayPuff(Vector3 position, Vector3 boxSize) {
    ParticleSystemMemoryPoolItem* puff = vfxStack->Spawn(PuffVfx, position);
    // The dot product is the squared length, so a box shorter than 0.00001 counts as zero and the
    // puff's shape is left as spawned.
    if (!puff || glm::dot(boxSize, boxSize) < 1e-10f) {
        return;
    }
    EmissionShape& shape = puff->particleSystem()->shape;
    shape.scale = boxSize;
    // The shape is centred on its position, so half the depth moves it to start at the spawn
    // point: a box with z of 2 sits at z 1 and spans 0 to 2.
    shape.position = {0, 0, boxSize.z / 2};
}

void VfxsController::PlayConfetti(Vector3 position) {
    vfxStack->Spawn(ConfettiVfx, position);
}

}
