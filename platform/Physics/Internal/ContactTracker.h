#pragma once

#include "Physics/Internal/ColliderProxy.h"

/// Turns the pairs that touch after each step into enter, stay and exit reports.
class ContactTracker {
public:
    enum class Kind { Triggers, Collisions };

    explicit ContactTracker(Kind kind) : _kind(kind) {}

    /// Notes a pair that touches now; noting it twice does no harm. The normal points from the second to the first.
    void Add(const ColliderProxy& first, const ColliderProxy& second, Vector3 point = {}, Vector3 normal = {});
    /// Notes the last step's pairs again, but for those with a collider that has moved or gone.
    void KeepUnmoved();
    /// Reports the difference between the last step's pairs and those noted since.
    void Report();

private:
    enum class Phase { Enter, Stay, Exit };

    struct Pair {
        std::pair<std::uint64_t, std::uint64_t> ids;
        Ref<Collider> first;
        Ref<Collider> second;
        Vector3 point;
        Vector3 normal;

        /// Whether both colliders have stayed switched on.
        bool IsIntact() const;
    };

    void Report(Phase phase, const Pair& pair);
    void Tell(Phase phase, Collider& collider, const Collision& contact);

    Kind _kind;
    std::vector<Pair> _previous; // by ids
    std::vector<Pair> _current;
    std::vector<Ref<IContactListener>> _audience;
};
