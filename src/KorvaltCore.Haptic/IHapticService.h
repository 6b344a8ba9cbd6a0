/*
 * The contract for haptic feedback: a switch that callers can read and set, a playing state, and
 * one call without parameters for each kind of vibration.
 */
#pragma once

#include "Core/Object.h"

namespace KorvaltCore::Haptic {

/// Short vibrations, which the player can switch off.
class IHapticService : public Interface {
public:
    virtual bool enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool playing() const = 0;

    virtual void Selection() = 0;
    virtual void Success() = 0;
    virtual void Warning() = 0;
    virtual void Failure() = 0;
    virtual void LightImpact() = 0;
    virtual void MediumImpact() = 0;
    virtual void HeavyImpact() = 0;
    virtual void RigidImpact() = 0;
    virtual void SoftImpact() = 0;
};

}
