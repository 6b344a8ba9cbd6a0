#pragma once

#include "Injection/Injector.h"
#include "KorvaltCore.Plugins/EventCatchers/EventCatcher.h"
#include "Physics/Physics.h"

namespace KorvaltCore::Tools {

using CastCallback = Callback<const RaycastHit&>;
/// Gets the shared buffer, which the next cast overwrites, and how many of its hits count.
using CastAllCallback = Callback<std::span<const RaycastHit>, int>;

template <class T>
concept CastReceiver = std::same_as<T, CastCallback> || std::same_as<T, CastAllCallback>;

/// Turns pointer events into casts from the main camera into the world.
///
///     castEventCatcher->OnUp(20, CastAllCallback(this, &TapGame::OnHits))->When([this] { return _playing; });
class CastEventCatcher : public Service {
public:
    using Subscribed = KorvaltSignals::SignalCallbackPtr;

    /// Every layer but the one numbered 2.
    static constexpr LayerMask DefaultLayers{~(1u << 2)};

    void Inject(Injector& inject) override;

    Subscribed OnDown(float rayLength, LayerMask layerMask, const CastReceiver auto& callback) {
        return On(eventCatcher->onDown, rayLength, layerMask, callback);
    }
    Subscribed OnDrag(float rayLength, LayerMask layerMask, const CastReceiver auto& callback) {
        return On(eventCatcher->onDrag, rayLength, layerMask, callback);
    }
    Subscribed OnUp(float rayLength, LayerMask layerMask, const CastReceiver auto& callback) {
        return On(eventCatcher->onUp, rayLength, layerMask, callback);
    }
    Subscribed OnDown(float rayLength, const CastReceiver auto& callback) {
        return OnDown(rayLength, DefaultLayers, callback);
    }
    Subscribed OnDrag(float rayLength, const CastReceiver auto& callback) {
        return OnDrag(rayLength, DefaultLayers, callback);
    }
    Subscribed OnUp(float rayLength, const CastReceiver auto& callback) {
        return OnUp(rayLength, DefaultLayers, callback);
    }

    /// Calls back only when something is hit.
    Subscribed On(EventCatcher::EventSignal& signal, float rayLength, LayerMask layerMask,
                  const CastCallback& callback);
    /// Calls back with no hits too.
    Subscribed On(EventCatcher::EventSignal& signal, float rayLength, LayerMask layerMask,
                  const CastAllCallback& callback);

protected:
    virtual void CastRay(PointerEvent* data, float rayLength, LayerMask layerMask, const CastCallback& callback) = 0;
    virtual void CastRayAll(PointerEvent* data, float rayLength, LayerMask layerMask,
                            const CastAllCallback& callback) = 0;

    Ray RayThrough(const PointerEvent* data) const { return mainCamera->ScreenPointToRay(data->position); }

    Ref<Camera> mainCamera;
    Ref<EventCatcher> eventCatcher;
    std::array<RaycastHit, 20> _results;
};

/// Picks with a plain ray.
class RayCastEventCatcher final : public CastEventCatcher {
    void CastRay(PointerEvent* data, float rayLength, LayerMask layerMask, const CastCallback& callback) override;
    void CastRayAll(PointerEvent* data, float rayLength, LayerMask layerMask, const CastAllCallback& callback) override;
};

/// Picks with a sphere, which forgives a finger that just misses.
class SphereCastEventCatcher final : public CastEventCatcher {
public:
    explicit SphereCastEventCatcher(float radius) : radius(radius) {}

    const float radius;

private:
    void CastRay(PointerEvent* data, float rayLength, LayerMask layerMask, const CastCallback& callback) override;
    void CastRayAll(PointerEvent* data, float rayLength, LayerMask layerMask, const CastAllCallback& callback) override;
};

}
