#pragma once

#include "Core/Ref.h"
#include "Core/Time.h"
#include "FrameTimes.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Playtest {

/// Everything that the closing line reports.
struct Tally {
    bool reached = false;
    int errors = 0;
    int sales = 0;
    int purchases = 0;
    double lastPurchaseAt = 0;
    double longestGap = 0;
    FrameTimes frameTimes;
    /// Pay sections paid for in the frame that is running, and levels of the player's upgrades bought in it.
    std::vector<Ref<KorvaltCore::IdleArcade::PaySection>> bought;
    std::vector<std::string> levelsBought;
    /// The most of each in one picture: draw calls of all passes (the shadows, the meshes and the flat lists),
    /// triangles in the picture itself, those drawn for its shadows, and both together.
    int maxDrawCalls = 0;
    int maxTriangles = 0;
    int maxShadowTriangles = 0;
    int maxFrameTriangles = 0;
    /// From the start of the process to the first frame in which the store is open and a drag walks the player.
    double playableSeconds = 0;
    int restarts = 0;
    /// Adverts as the service saw them end: interstitials closed, videos watched to their reward, videos left early.
    int interstitialsClosed = 0;
    int videosWatched = 0;
    int videosSkipped = 0;
    /// When the last thing was bought, with `--until complete`.
    std::optional<double> completeSeconds;
    /// What was within reach during the tutorial without its leading there.
    std::set<std::string> outOfTurn;
};

/// The game time played over every start of the game.
struct GameClock {
    double before = 0;
    double now() const { return before + Time::timeAsDouble(); }
};

}
