/*
 * Holds the capacity rule for things carried in a stack, while subclasses supply what is carried.
 * The limit comes either from a fixed number or from a value provider, and HasSpaceAbove compares
 * a subclass's count with it.
 */
#pragma once

#include "KorvaltCore.Game/LevelSystem/LevelItem.h"
#include "KorvaltCore.Game/ValueProviders/ValueProvider.h"
#include "KorvaltCore.Haptic/IHapticService.h"
#include "KorvaltCore.IdleArcade/Module.h"

namespace KorvaltCore::IdleArcade {

/// A place where things are carried in a stack.
class StackingCarrier : public LevelItem {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;

    static constexpr int Unlimited = -1;

    virtual bool HasSpace() const = 0;
    virtual bool IsEmpty() const = 0;

    // The provider is asked on every call, so a changed value counts from the next check. The
    // fixed number has no effect meanwhile.
    int capacity() const { return _useValueProviderForCapacity ? _capacityProvider->value() : _capacity; }
    void SetStaticCapacity(int value) { _capacity = value; }
    bool UseValueProviderForCapacity() const { return _useValueProviderForCapacity; }
    void SetUseValueProviderForCapacity(bool value) { _useValueProviderForCapacity = value; }

    // Null where no service is bound, so test it before use.
    Ref<IHapticService> hapticService;

protected:
    bool HasSpaceAbove(std::size_t carried) const {
        // With a capacity of 3, two carried leaves space and three does not. The comparison is
        // safe between signed and unsigned, so a negative limit other than Unlimited means no
        // space.
        return capacity() == Unlimited || std::cmp_less(carried, capacity());
    }

private:
    int _capacity = Unlimited;
    bool _useValueProviderForCapacity = false;
    Ref<IntValueProvider> _capacityProvider;
};

}
