#pragma once

#include "Player.h"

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

private:
    Vector3 _target;
    bool _hasTarget = false;
    /// Where the player was when the arrow moved there: the way back, for a second try.
    Vector3 _cameFrom;
    float _arrivedAt = -1;
    float _backUntil = -1;
};

}
