#pragma once

#include "Core/Math.h"
#include "Core/Ref.h"

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

class Button;
class GridGraph;
namespace KorvaltCore::Game {
class UIDialogWindow;
}
namespace KorvaltCore::IdleArcade {
class MainCharacterView;
}

namespace Playtest {

class TutorialGuide;

/// What the automatic player wants next, and where it has to stand for it.
struct Errand {
    enum class Kind { None, Collect, Serve, Fill, Load, Buy, Upgrade, Wait, Follow };

    Kind kind = Kind::None;
    Vector3 spot;
    /// Whether it must come to a stop there, rather than just pass over it.
    bool stand = false;
};

std::string_view NameOf(Errand::Kind kind);
/// How far apart two points are across the floor, whatever their heights.
float FlatDistance(Vector3 a, Vector3 b);

/// Plays the store as a steady player would, through the on-screen joystick only: it looks at the scene to choose an
/// errand and a way there, then drags a finger, and lifts it when it arrives.
class Player {
public:
    /// Without `fetchesCrates` it takes no crates from the storages, and leaves the slots to the assistants.
    Player(std::uint64_t seed, bool chaos, bool fetchesCrates = true);
    ~Player();

    /// Queues this frame's pointer input, knowing how many visitors wait at the desk. Returns the errand it is on.
    const Errand& Step(float gameSeconds, int waitingToPay);

    /// Whether a finger is down on the joystick.
    bool steering() const { return _down; }
    /// How it plays the first-run tutorial.
    TutorialGuide& tutorialGuide() { return *_tutorial; }

private:
    Errand Choose(float gameSeconds, int waitingToPay);
    std::optional<Errand> CheapestPurchase() const;
    /// Puts down everything in the hands by the drop-all button; false if it is not there to tap.
    bool TapDropAll();
    /// Whether an advert or a dialog is up, which the player then handles instead of walking.
    bool ScreenBusy();
    /// Keeps still while an advert is announced or up, and closes an interstitial with its button after a moment. A
    /// video is skipped the same way, unless a careless player has chosen to watch it to the end. True while one is.
    bool HandleAdvert();
    /// A careless player now and then taps the video key of an offer that is up. True if it did.
    bool TakeVideoOffer();
    /// A careless player now and then goes for the money suitcase while it shows, and gives up on it after a while.
    std::optional<Errand> SuitcaseErrand(float gameSeconds);
    /// Taps the buy buttons of an upgrades dialog that is up, the cheapest first, then its close button, or the close
    /// button of any other dialog; true while one is up. Paced by real time, as a dialog may pause the game.
    bool CloseDialog();
    /// The buy button of the cheapest upgrade in the dialog that the player can afford now; null if there is none.
    static const Button* CheapestBuyButton(const KorvaltCore::Game::UIDialogWindow& dialog);
    void SteerTowards(Vector3 from, Vector3 to);
    void Lift();
    /// A stretch of random dragging or a stray tap, as a careless player would.
    bool Wander(float gameSeconds);
    void StartWander(float gameSeconds);
    bool Chance(float share);

    std::unique_ptr<TutorialGuide> _tutorial;
    Errand _errand;
    float _decidedAt = -1;
    float _standingSince = -1;
    Vector3 _lastPosition;
    float _progressAt = 0;
    float _wanderUntil = -1;
    float _dialogSince = -1;
    /// Real time, since a paused game stands still while an advert is up.
    float _advertSince = -1;
    bool _watchVideo = false;
    float _suitcaseDecidedAt = -1;
    bool _goForSuitcase = false;
    /// Since when the pocket has covered something to buy, while the crates kept the player busy.
    float _affordableSince = -1;
    /// A mat whose dialog was just closed: it opens again only once the player has stepped off it.
    std::optional<Vector3> _stepOffFrom;
    /// A spot that the player stood too near to walk onto: it steps back from it first.
    std::optional<Vector3> _stepBackFrom;
    Vector2 _wanderDirection;
    bool _down = false;
    Vector2 _anchor;
    std::mt19937_64 _random;
    bool _chaos = false;
    bool _fetchesCrates = true;
    Ref<KorvaltCore::IdleArcade::MainCharacterView> _player;
    bool _screenBusy = false;
    int _framesSinceLook = 0;
    /// The way to the errand's spot as last planned, and where it led.
    std::vector<Vector3> _corners;
    Vector3 _plannedFor;
    int _framesSincePlan = 0;
};

}
