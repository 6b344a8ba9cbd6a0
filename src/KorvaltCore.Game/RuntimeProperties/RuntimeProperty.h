#pragma once

#include "KorvaltCore.Game/Misc/ActionPermissionAuditor.h"
#include "KorvaltCore.Game/Module.h"

namespace KorvaltCore::Game {

/// A shared value that is not saved.
template <class T>
class RuntimeProperty : public Service {
public:
    virtual T value() const = 0;
};

/// A flag that is on while anyone holds it.
class AuditedBoolRuntimeProperty : public RuntimeProperty<bool> {
public:
    bool value() const override { return _permissionAuditor.hasBlockers(); }
    void On(BlockerKey id);
    /// Signals whenever it leaves nobody holding the flag, also if the id did not hold it.
    void Off(const BlockerKey& id);

    TheSignal<bool> onChange;

private:
    ActionPermissionAuditor _permissionAuditor;
};

class IsTutorialActiveRuntimeProperty final : public AuditedBoolRuntimeProperty {};

}
