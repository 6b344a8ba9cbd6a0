/*
 * Shows an amount of money as one of several variants, and switches the pick-up between moving by
 * physics and being carried. SetCapacity stores the amount, picks the look through SetVariant and
 * then refits the declared bounds to it. A trigger contact with a willing consumer runs the
 * OnPickUp hook and then sends the Pick signal; the handler does not despawn the view itself. The
 * pool hooks make a reused view pickable again and stop its tweens.
 */
#include "KorvaltCore.Game/LevelItems/SoftCurrencyView.h"

#include "KorvaltCore.Game/Controllers/VfxStack.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/Misc/KCStr.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "KorvaltCore.Game/Views/SoftCurrencyConsumer.h"
#include "KorvaltCore.Plugins/Extensions/TransformExtensions.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(SC3DVariant);
CONTENT_TYPE(BillScView);
CONTENT_TYPE(GemScView);

void SC3DVariant::Describe(Fields& fields) {
    fields("_collider", _collider);
    fields("_sensor", _sensor);
}

void SoftCurrencyView::Describe(Fields& fields) {
    LevelItem::Describe(fields);
    fields("_variants", _variants);
    // SetVariant clamps to the last index, so it needs at least one variant to show.
    fields.Require(!_variants.empty(), "_variants must not be empty");
    fields("capacity", _capacity);
    fields("returnToPoolOnPickUp", returnToPoolOnPickUp);
    fields("pickable", pickable);
}

void SoftCurrencyView::SetCapacity(int value) {
    _capacity = value;
    const std::vector<int>& limits = GameCoreSettings::def()->softCurrency.variantsMaxCapacity;
    if (limits.size() != _variants.size()) {
        Log::Error("Amount of items should be equal.");
        return;
    }
    // The limits are exclusive and have to ascend. With limits 10, 50 and 100, an amount of 10
    // gives index 1, and 100 gives index 3, which SetVariant clamps to 2.
    const auto fitting = std::ranges::find_if(limits, [value](int limit) { return value < limit; });
    SetVariant(static_cast<int>(fitting - limits.begin()));

    if (BoundsMB* bounds = _boundsMb.value()) {
        const Bounds measured = TransformExtensions::CalculateBounds(_activeVariant->transform());
        bounds->center = measured.center;
        bounds->size = measured.size;
    }
}

void SoftCurrencyView::SetVariant(int index) {
    _activeVariant = _variants.at(Math::Clamp(index, 0, static_cast<int>(_variants.size()) - 1));
    // Going through all of them also hides a variant that the content left active.
    for (const auto& variant : _variants) {
        variant->sceneObject()->SetActive(variant == _activeVariant);
    }
}

void SoftCurrencyView::SetDynamic() {
    SetPhysical(true);
}

void SoftCurrencyView::SetPortable() {
    // Tweens may be keyed on the view or on its transform; one left running would go on moving the
    // pick-up while other code carries it.
    Tween::Kill(this);
    Tween::Kill(transform());
    SetPhysical(false);
}

void SoftCurrencyView::SetPhysical(bool physical) {
    if (Rigidbody* body = rigidbody()) {
        body->SetUseGravity(physical);
        body->SetKinematic(!physical); // which also takes away its velocities
        body->SetConstraints(physical ? RigidbodyConstraints::None : RigidbodyConstraints::FreezeAll);
    }
    for (const auto& variant : _variants) {
        if (Collider* collider = variant->collider()) {
            collider->SetEnabled(physical);
        }
    }
}

void SoftCurrencyView::OnTriggerEnter(Collider* other) {
    if (!pickable || !isActiveAndEnabled()) {
        return;
    }
    auto* consumer = other->GetComponentInParent<SoftCurrencyConsumer>();
    if (consumer && spawnedBy != consumer && consumer->canPickUp) {
        // The hook comes before the signal because listeners may move or despawn the view, and
        // GemScView still reads its position and scale.
        OnPickUp();
        hub->Get<KCSgnl::SoftCurrencySignals::Pick>().Dispatch(this, consumer);
    }
}

void SoftCurrencyView::Pool::OnSpawned(SoftCurrencyView* view) {
    // An earlier use may have left the view unpickable.
    view->pickable = true;
    MemoryPool::OnSpawned(view);
}

void SoftCurrencyView::Pool::OnDespawned(SoftCurrencyView* view) {
    Tween::Kill(view->transform()); // it may be spent while it is still jumping onto a stack
    MemoryPool::OnDespawned(view);
}

void GemScView::Inject(Injector& inject) {
    SoftCurrencyView::Inject(inject);
    inject(vfxStack);
}

void GemScView::OnPickUp() {
    constexpr float SparkleOverhang = 0.1f;
    if (auto* effect = vfxStack->Spawn(KCStr::GemVFX, transform()->position())) {
        // A gem at scale 0.5 gets sparkles of size 0.6.
        effect->particleSystem()->startSize.constant = transform()->localScale().x + SparkleOverhang;
    }
}

}
