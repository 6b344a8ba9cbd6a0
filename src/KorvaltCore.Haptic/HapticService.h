/*
 * Gives each kind of feedback a method of its own, all of which pass through one private `Play`
 * that checks the switch. `playing()` turns true there and false again on the stop event that
 * `Construct` subscribes to.
 */
#pragma once

#include "Injection/Injector.h"
#include "KorvaltCore.Haptic/IHapticService.h"
#include "Services/Haptics.h"

namespace KorvaltCore::Haptic {

/// Plays the device's haptic presets, unless the player has switched them off.
class HapticService final : public Implements<Service, IHapticService> {
public:
    void Construct() override;

    bool enabled() const override { return _enabled; }
    // Affects later calls only: a preset already running is not stopped, and `playing()` stays
    // true until its stop event.
    void SetEnabled(bool enabled) override { _enabled = enabled; }
    bool playing() const override { return _playing; }

    void Selection() override { Play(HapticPreset::Selection); }
    void Success() override { Play(HapticPreset::Success); }
    void Warning() override { Play(HapticPreset::Warning); }
    void Failure() override { Play(HapticPreset::Failure); }
    void LightImpact() override { Play(HapticPreset::LightImpact); }
    void MediumImpact() override { Play(HapticPreset::MediumImpact); }
    void HeavyImpact() override { Play(HapticPreset::HeavyImpact); }
    void RigidImpact() override { Play(HapticPreset::RigidImpact); }
    void SoftImpact() override { Play(HapticPreset::SoftImpact); }

private:
    // The single place where `_enabled` is checked; a new kind of feedback should go through it
    // too.
    void Play(HapticPreset preset);

    bool _enabled = true;
    bool _playing = false;
};

}
