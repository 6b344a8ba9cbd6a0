/*
 * Subscribes to pointer signals and turns each event into a physics cast along the ray through the
 * pointer's screen position. The base class handles the subscription and its condition, and the
 * subclasses decide between a thin ray and a sphere. The first-hit form stays silent on a miss,
 * while the all-hits form reports through a buffer shared by all subscriptions of the catcher.
 */
#include "KorvaltCore.Plugins/EventCatchers/CastEventCatcher.h"

namespace KorvaltCore::Tools {

void CastEventCatcher::Inject(Injector& inject) {
    inject(mainCamera);
    inject(eventCatcher);
}

CastEventCatcher::Subscribed CastEventCatcher::On(EventCatcher::EventSignal& signal, float rayLength,
                                                  LayerMask layerMask, const CastCallback& callback) {
    // The callback, length and layers are captured by value, so they outlive the caller's
    // arguments. The condition uses its own copy and spares the cast when the callback is empty.
    return signal.On(this, [=, this](PointerEvent* data) { CastRay(data, rayLength, layerMask, callback); })
        ->When([callback] { return static_cast<bool>(callback); });
}

CastEventCatcher::Subscribed CastEventCatcher::On(EventCatcher::EventSignal& signal, float rayLength,
                                                  LayerMask layerMask, const CastAllCallback& callback) {
    return signal.On(this, [=, this](PointerEvent* data) { CastRayAll(data, rayLength, layerMask, callback); })
        ->When([callback] { return static_cast<bool>(callback); });
}

void RayCastEventCatcher::CastRay(PointerEvent* data, float rayLength, LayerMask layerMask,
                                  const CastCallback& callback) {
    if (const auto hit = Physics::Raycast(RayThrough(data), rayLength, {.layers = layerMask})) {
        callback(*hit);
    }
}

void RayCastEventCatcher::CastRayAll(PointerEvent* data, float rayLength, LayerMask layerMask,
                                     const CastAllCallback& callback) {
    // The span only views the buffer, so it shows the new hits whichever argument is evaluated
    // first. Read no further than the count, since later entries may be left from an earlier cast.
    callback(_results, Physics::RaycastAll(RayThrough(data), _results, rayLength, {.layers = layerMask}));
}

void SphereCastEventCatcher::CastRay(PointerEvent* data, float rayLength, LayerMask layerMask,
                                     const CastCallback& callback) {
    if (const auto hit = Physics::SphereCast(RayThrough(data), radius, rayLength, {.layers = layerMask})) {
        callback(*hit);
    }
}

void SphereCastEventCatcher::CastRayAll(PointerEvent* data, float rayLength, LayerMask layerMask,
                                        const CastAllCallback& callback) {
    // Fills the same buffer of 20 hits, so a receiver that needs them later must copy them.
    callback(_results, Physics::SphereCastAll(RayThrough(data), radius, _results, rayLength, {.layers = layerMask}));
}

}
