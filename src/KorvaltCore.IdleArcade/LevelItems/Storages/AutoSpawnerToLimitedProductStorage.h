#pragma once

#include "Core/Routine.h"
#include "Injection/Container.h"
#include "KorvaltCore.Game/Core/CoreBehaviour.h"
#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "KorvaltCore.Game/ValueProviders/ValueProvider.h"
#include "KorvaltCore.IdleArcade/LevelItems/Storages/LimitedProductStorage.h"
#include "KorvaltCore.IdleArcade/LevelItems/Storages/ProductStorageLists.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::IdleArcade {

/// Keeps filling the storage on its object, from the moment the storage's unit is bought.
class AutoSpawnerToLimitedProductStorage final : public Implements<InjCoreBehaviour, IInitializable> {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;
    void Construct() override;
    void Initialize() override;

    float spawnTime() const { return _useValueProviderForSpawnTime ? _spawnTimeProvider->value() : _spawnTime; }
    bool UseValueProviderForSpawnTime() const { return _useValueProviderForSpawnTime; }
    /// Drops one product onto the stack.
    Sequence Spawn();

    /// A product is charging, and is not counted by the storage yet.
    bool preparingToSpawn = false;

private:
    void OnEnable() override { StartIfDue(); }
    void StartIfDue();
    Routine KeepSpawning(bool withStartDelay);
    Routine WaitForRoom();
    Routine Charge();

    Ref<InitializableManager> initializableManager;

    float _spawnTime = 0;
    bool _useValueProviderForSpawnTime = false;
    Ref<FloatValueProvider> _spawnTimeProvider;
    Ref<SetFloatValueProvider> _chargeValueProvider;
    CachedComponent<ProductStorageUnitView> _unitViewCached{this};
    CachedComponent<LimitedProductStorage> _storageCached{this};
    /// Set while spawning should begin but the object is not active yet.
    std::optional<bool> _dueWithStartDelay;
};

}
