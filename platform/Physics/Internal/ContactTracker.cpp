/*
 * Keeps the touching pairs of two consecutive steps in lists sorted by id, so that looking up a
 * pair is a binary search. Pairs enter the current list through Add, or through KeepUnmoved, which
 * copies them from the previous one. Report then compares the two lists, tells the listeners on
 * both colliders, and makes the current list the previous one, so the pairs of a step have to be
 * complete before it runs.
 */
#include "Physics/Internal/ContactTracker.h"

bool ContactTracker::Pair::IsIntact() const {
    const auto isSame = [](const Collider* collider, std::uint64_t id) {
        return collider && collider->_proxy && collider->_proxy->id == id;
    };
    return isSame(first, ids.first) && isSame(second, ids.second);
}

void ContactTracker::Add(const ColliderProxy& first, const ColliderProxy& second, Vector3 point, Vector3 normal) {
    // The lower id goes first, so a pair has one key whichever way round it is noted: ids 7 and 3
    // are stored as (3, 7) with the normal turned round.
    if (first.id > second.id) {
        Add(second, first, point, -normal);
        return;
    }
    const std::pair ids(first.id, second.id);
    const auto place = std::ranges::lower_bound(_current, ids, {}, &Pair::ids);
    // If the pair is already there, its first point and normal stay.
    if (place == _current.end() || place->ids != ids) {
        _current.insert(place, {ids, first.collider, second.collider, point, normal});
    }
}

void ContactTracker::KeepUnmoved() {
    for (const Pair& pair : _previous) {
        if (pair.IsIntact() && !pair.first->_proxy->movedSinceStep && !pair.second->_proxy->movedSinceStep) {
            Add(*pair.first->_proxy, *pair.second->_proxy, pair.point, pair.normal);
        }
    }
}

void ContactTracker::Report() {
    for (const Pair& pair : _previous) {
        if (!std::ranges::binary_search(_current, pair.ids, {}, &Pair::ids)) {
            Report(Phase::Exit, pair);
        }
    }
    for (auto pair = _current.begin(); pair != _current.end();) {
        const bool isNew = !std::ranges::binary_search(_previous, pair->ids, {}, &Pair::ids);
        if (pair->IsIntact()) {
            Report(isNew ? Phase::Enter : Phase::Stay, *pair);
        } else if (isNew) {
            // An earlier report switched one of the two off: with no enter, there must be no exit either.
            pair = _current.erase(pair);
            continue;
        }
        // A known pair that is no longer intact stays in the list without a report, so that the
        // next call finds it in _previous and sends its exit.
        ++pair;
    }
    std::swap(_previous, _current);
    _current.clear();
}

void ContactTracker::Report(Phase phase, const Pair& pair) {
    if (pair.first && pair.second) {
        Tell(phase, *pair.first, {pair.second, pair.point, pair.normal});
        // Each side gets the normal that points towards itself.
        Tell(phase, *pair.second, {pair.first, pair.point, -pair.normal});
    }
}

void ContactTracker::Tell(Phase phase, Collider& collider, const Collision& contact) {
    static constexpr std::array OnTrigger{&IContactListener::OnTriggerEnter, &IContactListener::OnTriggerStay,
                                          &IContactListener::OnTriggerExit};
    static constexpr std::array OnCollision{&IContactListener::OnCollisionEnter, &IContactListener::OnCollisionStay,
                                            &IContactListener::OnCollisionExit};
    const auto index = static_cast<std::size_t>(phase);

    // The loop walks over this list of its own, so listeners may come and go meanwhile.
    _audience = collider.listeners();
    for (IContactListener* listener : _audience) {
        if (!listener) {
            continue;
        }
        Log::Guard([&] {
            if (_kind == Kind::Triggers) {
                (listener->*OnTrigger[index])(contact.collider);
            } else {
                (listener->*OnCollision[index])(contact);
            }
        });
    }
    if (_kind == Kind::Triggers && phase != Phase::Stay) {
        (phase == Phase::Enter ? collider.onTriggerEnter : collider.onTriggerExit).Invoke(contact.collider);
    }
}
