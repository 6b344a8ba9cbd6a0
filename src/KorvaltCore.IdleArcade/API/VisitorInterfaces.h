/*
 * Declares what spawning code can ask: where visitors appear and which points they pass, whether
 * spawning is allowed now, and the largest amount.
 */
#pragma once

#include "Core/Math.h"
#include "KorvaltCore.IdleArcade/Module.h"

namespace KorvaltCore::IdleArcade {

/// The way by which visitors come in.
class IVisitorEnterPath : public Interface {
public:
    virtual Vector3 GetSpawnPoint() = 0;
    virtual std::vector<Vector3> GetPathPoints() = 0;
};

class IVisitorSpawnAllower : public Interface {
public:
    virtual bool IsVisitorsSpawnAllowed() const = 0;
};

class IVisitorSpawnAmountProvider : public Interface {
public:
    virtual int GetVisitorsSpawnMaxAmount() = 0;
};

}
