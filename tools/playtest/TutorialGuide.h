#pragma once

#include "Core/Ref.h"
#include "Player.h"

#include <vector>

namespace Playtest {

/// Plays the first-run tutorial as a new player does: it walks to the floor under the tutorial's arrow and waits there
/// while the arrow stays. When nothing comes of standing there, it steps back the way it came and tries again, as a
/// player would with a spot that has not fired. While the tutorial shows no arrow, it keeps still.
class TutorialGuide {
public:
    /// Whether the store is in its tutorial.
    static bool Running();

    /// The errand while the tutorial runs.
    Errand Choose(float gameSeconds, Vector3 at);

    /// What a player could use while the tutorial runs but that it does not lead to: a pay spot other than one its
    /// arrow has shown, a drop-all trigger, a pile of money beside the desk's, a video offer. Each by its path.
    std::vector<std::string> OutOfTurn();

private:
    bool Shown(const Object* paySpot) const;

    /// The pay spots that the arrow has shown; paying for one hides the arrow.
    std::vector<Ref<Object>> _shownPaySpots;
    Vector3 _target;
    bool _hasTarget = false;
    /// Where the player was when the arrow moved there: the way back, for a second try.
    Vector3 _cameFrom;
    float _arrivedAt = -1;
    float _backUntil = -1;
};

}
