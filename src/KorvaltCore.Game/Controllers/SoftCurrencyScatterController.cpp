/*
 * Splits an amount into pick-ups of random size and throws them from around a point. Scatter takes
 * each view from the pool, checks that it can fall, gives it its share and hands it to Toss, which
 * sets its place, velocity and spin. The caller's callback comes last, when the view is already on
 * its way.
 */
#include "KorvaltCore.Game/Controllers/SoftCurrencyScatterController.h"

#include "Core/Random.h"
#include "KorvaltCore.Game/Controllers/VfxStack.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "KorvaltCore.Plugins/Extensions/NumberExtensions.h"

namespace KorvaltCore::Game {

void SoftCurrencyScatterController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(pool3D);
    inject(vfxStack);
}

void SoftCurrencyScatterController::Scatter(Vector3 point, int amount,
                                            const std::function<void(SoftCurrencyView*)>& onSpawned) {
    const auto& settings = GameCoreSettings::def()->softCurrency.scatter;
    if (!settings.vfx.empty()) {
        vfxStack->Spawn(settings.vfx, point);
    }
    const int perBill =
        Math::CeilToInt(static_cast<float>(amount) / static_cast<float>(std::max(settings.maxCount, 1)));
    // Sizes vary around perBill by up to the spread. An amount of 100 with a maxCount of 10 gives
    // a perBill of 10 and a spread of 5, so sizes lie between 5 and 15. The lower end is at least
    // 1, which lets the loop finish; a perBill of 1 gives single units.
    const int spread = perBill > 1 ? Math::CeilToInt(perBill * 0.5) : 0;
    const int largest = Math::TruncateToInt(static_cast<double>(perBill) + spread);

    for (int left = amount; left > 0;) {
        // Capping by what is left keeps the last pick-up from exceeding the amount.
        const int capacity = spread == 0 ? 1 : std::min(NumberExtensions::RandomTo(perBill - spread, largest), left);
        left -= capacity;

        SoftCurrencyView* view = pool3D->Spawn();
        view->SetDynamic();
        if (!view->rigidbody() || !view->rigidbody()->useGravity()) {
            Log::Error(
                "To use scatter soft currency 3d object should have rigidbody component with useGravity enabled.");
            pool3D->Despawn(view);
            return;
        }
        view->SetCapacity(capacity);
        Toss(view, point);
        if (onSpawned) {
            onSpawned(view);
        }
    }
}

void SoftCurrencyScatterController::Toss(SoftCurrencyView* view, Vector3 point) {
    const auto& settings = GameCoreSettings::def()->softCurrency.scatter;
    view->transform()->SetPosition(point + Vector3{NumberExtensions::RandomFromNegative(settings.radius), 0,
                                                   NumberExtensions::RandomFromNegative(settings.radius)});

    Vector3 velocity = Random::generator().InsideUnitSphere() * settings.force;
    // Mirrors downward throws upwards, so a y of -2 becomes 2.
    if (settings.forceAbsY) {
        velocity.y = std::abs(velocity.y);
    }
    view->rigidbody()->AddForce(velocity, ForceMode::VelocityChange);
    view->rigidbody()->AddTorque(Random::generator().InsideUnitSphere() * settings.torque, ForceMode::VelocityChange);
}

}
