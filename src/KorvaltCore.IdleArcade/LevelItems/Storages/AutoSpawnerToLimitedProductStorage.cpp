/*
 * Fills a product storage one product at a time once its unit is owned. Initialize() marks
 * spawning as due, either at once or when the unit's pay section becomes payed, and StartIfDue()
 * starts the routine as soon as the object is active. The routine drops a first product without
 * charging if there is room, then repeats: wait for room, charge, wait again, spawn.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Storages/AutoSpawnerToLimitedProductStorage.h"

#include "Core/Random.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "KorvaltCore.IdleArcade/Misc/PaySectionState.h"
#include "Scene/Transform.h"
#include "Tweening/Ease.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(AutoSpawnerToLimitedProductStorage);

namespace {

constexpr int InitializeOrder = 1000;
constexpr float FirstSpawnDelay = 0.25f;
/// Keeps the storages that are already owned from all spawning in step.
constexpr float MaxStartDelay = 3;
constexpr float RecheckSeconds = 0.5f;
constexpr float DropHeight = 1.5f;
constexpr float GrowSeconds = 0.5f;
constexpr float DropSeconds = 0.5f;

}

void AutoSpawnerToLimitedProductStorage::Describe(Fields& fields) {
    fields("_spawnTime", _spawnTime);
    fields("_useValueProviderForSpawnTime", _useValueProviderForSpawnTime);
    fields("_spawnTimeProvider", _spawnTimeProvider);
    fields("_chargeValueProvider", _chargeValueProvider);
}

void AutoSpawnerToLimitedProductStorage::Inject(Injector& inject) {
    inject(initializableManager);
}

void AutoSpawnerToLimitedProductStorage::Construct() {
    initializableManager->Add(this, InitializeOrder);
}

void AutoSpawnerToLimitedProductStorage::Initialize() {
    // A storage that is not sold is owned from the start.
    const ProductStorageUnitView* unit = _unitViewCached.value();
    const Ref<PaySection> section = unit ? unit->paySection() : nullptr;
    const auto isPayed = [section] { return section->state() == PaySectionState::Payed; };
    if (!section || isPayed()) {
        _dueWithStartDelay = true;
        StartIfDue();
        return;
    }
    // The state tells of every way to come by the unit: money, a video, or a later layout from the save.
    section->onStateChanged
        .Once(this,
              [this] {
                  _dueWithStartDelay = false;
                  StartIfDue();
              })
        ->When(isPayed);
}

void AutoSpawnerToLimitedProductStorage::StartIfDue() {
    if (!sceneObject()->activeInHierarchy()) {
        return;
    }
    // Empty means not due, while true or false means due with or without the random delay. The
    // test is for presence, so false still starts the routine, and the exchange empties the value
    // so that a later OnEnable() does not start a second one.
    if (const std::optional<bool> withStartDelay = std::exchange(_dueWithStartDelay, std::nullopt)) {
        StartRoutine(KeepSpawning(*withStartDelay));
    }
}

Sequence AutoSpawnerToLimitedProductStorage::Spawn() {
    const Ref storage = _storageCached.value();
    const Ref product = storage->Spawn();
    const Vector3 place = storage->GetPositionFor(product);
    Transform* falling = product->transform();
    falling->SetParent(storage->arrangeContainer()->transform());
    falling->SetLocalPosition(place + Vectors::Up * DropHeight);
    falling->SetLocalScale(0);
    falling->SetLocalRotation({});
    // From here the storage counts the product as flying in; Add() at the end of the sequence
    // turns it into a held one. With a place at height 2, the product appears at 3.5, grows for
    // half a second and falls for another half.
    storage->PreAdd(product);
    preparingToSpawn = false;

    return Sequence::Create()
        .Link(this)
        .Append(Tween::Scale(falling, 1.0f, GrowSeconds).Ease(Ease::OutBack))
        .Append(Tween::LocalMove(falling, place, DropSeconds).Ease(Ease::InCirc))
        .AppendCallback({storage, [storage, product] { storage->Add(product, /*arrange*/ true); }});
}

Routine AutoSpawnerToLimitedProductStorage::KeepSpawning(bool withStartDelay) {
    co_await Seconds(FirstSpawnDelay);
    if (!_storageCached.value()->IsMax()) {
        preparingToSpawn = true;
        co_await Spawn();
    }
    if (withStartDelay) {
        co_await Seconds(Random::Range(0.0f, MaxStartDelay));
    }
    for (;;) {
        co_await WaitForRoom();
        co_await Charge();
        // Checked again because the storage may have filled up, or the component been disabled,
        // during the charge. Spawn() is then awaited to its end, so the product has landed before
        // the next round begins.
        co_await WaitForRoom();
        co_await Spawn();
    }
}

Routine AutoSpawnerToLimitedProductStorage::WaitForRoom() {
    while (_storageCached.value()->IsMax() || !enabled()) {
        co_await Seconds(RecheckSeconds);
    }
}

Routine AutoSpawnerToLimitedProductStorage::Charge() {
    preparingToSpawn = true;
    if (_chargeValueProvider) {
        _chargeValueProvider->sceneObject()->SetActive(true);
        _chargeValueProvider->SetValue(0);
        // The spawn time is read once per charge, so a changed value takes effect from the next
        // one.
        co_await Tween::Value(0, 1, spawnTime(), {_chargeValueProvider, &SetFloatValueProvider::SetValue})
            .Ease(Ease::Linear);
        _chargeValueProvider->sceneObject()->SetActive(false);
    } else {
        co_await Seconds(spawnTime());
    }
    preparingToSpawn = false;
}

}
