#pragma once

#include "Options.h"
#include "Tally.h"
#include "TutorialProgress.h"
#include "Watcher.h"

#include <memory>

class HeadlessHost;
class OffscreenDisplay;

namespace Playtest {

/// The game on one save folder, as one running app. `Restart` quits it and opens it again on the same save, as a
/// player who closes the game and comes back does; everything the game holds is made anew.
class RunningGame {
public:
    RunningGame(const Options& options, Tally& tally, OffscreenDisplay* display);
    ~RunningGame();

    HeadlessHost& host() { return *_host; }
    Watcher& watcher() { return _watcher; }
    const GameClock& clock() const { return _clock; }
    const TutorialProgress& tutorial() const { return _tutorial; }

    void Restart();

private:
    void Start();
    void Stop();

    const Options& _options;
    Tally& _tally;
    OffscreenDisplay* _display;
    GameClock _clock;
    Watcher _watcher;
    TutorialProgress _tutorial;
    std::unique_ptr<HeadlessHost> _host;
};

}
