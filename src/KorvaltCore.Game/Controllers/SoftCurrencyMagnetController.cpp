/*
 * Moves caught money towards its magnet user on each physics step, and renews what is caught at
 * intervals. Catch replaces a user's list from a sphere query, and Pull works from that list, so
 * money keeps moving between queries.
 */
#include "KorvaltCore.Game/Controllers/SoftCurrencyMagnetController.h"

#include "Core/Time.h"
#include "KorvaltCore.Game/LevelItems/SoftCurrencyView.h"

namespace KorvaltCore::Game {

namespace {

constexpr float OverlapSeconds = 0.1f;

}

void SoftCurrencyMagnetController::FixedTick() {
    for (auto pair = pairs.rbegin(); pair != pairs.rend(); ++pair) {
        if (!pair->user || !pair->user->active) {
            continue;
        }
        overlapCooldown -= Time::deltaTime();
        if (overlapCooldown <= 0) {
            overlapCooldown = OverlapSeconds;
            Catch(*pair);
        }
        Pull(*pair);
    }
}

void SoftCurrencyMagnetController::Catch(Pair& pair) {
    const SoftCurrencyMagnetUser& user = *pair.user;
    const int count = Physics::OverlapSphere(user.transform()->position(), user.radius, overlapResult,
                                             {.layers = user.layerMask, .triggers = user.queryTriggerInteraction});
    pair.caughtObjects.clear();
    // Slots past `count` may still hold colliders from earlier queries.
    for (const Collider* collider : std::span(overlapResult).first(count)) {
        const Ref view(collider->GetComponentInParent<SoftCurrencyView>());
        // Several colliders can lead to one view, which would be pulled more than once a step if
        // listed twice.
        if (view && !std::ranges::count(pair.caughtObjects, view)) {
            pair.caughtObjects.push_back(view);
        }
    }
}

void SoftCurrencyMagnetController::Pull(const Pair& pair) {
    const Vector3 magnet = pair.user->transform()->position();
    for (const auto& view : pair.caughtObjects) {
        // Money that is carried, or on its way to a pay spot, stays on its course.
        if (view && view->pickable && view->isActiveAndEnabled()) {
            Transform* money = view->transform();
            // The force acts as a speed: 5 moves money by 0.1 in a step of 0.02 s, and no further
            // than the magnet.
            money->SetPosition(Math::MoveTowards(money->position(), magnet, pair.user->force * Time::deltaTime()));
        }
    }
}

}
