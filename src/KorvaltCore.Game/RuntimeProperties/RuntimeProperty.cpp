/*
 * Signals when On leaves exactly one holder or Off leaves none, so holders that come and go in
 * between stay silent.
 */
#include "KorvaltCore.Game/RuntimeProperties/RuntimeProperty.h"

namespace KorvaltCore::Game {

void AuditedBoolRuntimeProperty::On(BlockerKey id) {
    _permissionAuditor.Add(std::move(id));
    if (_permissionAuditor.count() == 1) {
        onChange.Dispatch(value());
    }
}

void AuditedBoolRuntimeProperty::Off(const BlockerKey& id) {
    _permissionAuditor.Remove(id);
    if (_permissionAuditor.count() == 0) {
        onChange.Dispatch(value());
    }
}

}
