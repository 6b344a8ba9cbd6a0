/*
 * Builds and tears down the headless app, so that one object can play several starts on the same
 * save. Restart runs Stop and then Start; the clock, the watcher and the tally outlive each host.
 */
#include "RunningGame.h"

#include "Game/Game.h"
#include "Host/HeadlessHost.h"
#include "Host/OffscreenDisplay.h"
#include "Host/Paths.h"
#include "Input/Input.h"

namespace Playtest {

RunningGame::RunningGame(const Options& options, Tally& tally, OffscreenDisplay* display)
    : _options(options), _tally(tally), _display(display), _watcher(tally, _clock, options.trace) {
    Start();
}

RunningGame::~RunningGame() {
    Stop();
}

void RunningGame::Restart() {
    Stop();
    // Counted before Start, which adds the count to the seed: from seed 7, the first restart plays
    // on seed 8.
    ++_tally.restarts;
    Start();
}

void RunningGame::Start() {
    _host = std::make_unique<HeadlessHost>(
        AppConfig{.contentDirs = {_options.contentDir.empty() ? ShippedContentDir() : _options.contentDir},
                  .saveDir = _options.saveDir,
                  .seed = _options.seed + static_cast<std::uint64_t>(_tally.restarts),
                  .startedAt = std::chrono::sys_days(std::chrono::January / 1 / 2030),
                  .printedLogLevel = LogLevel::Warning});
    _host->app().onLog.Add(&_watcher, [this](LogLevel level, std::string_view line) {
        _tally.errors += level == LogLevel::Error;
        _tutorial.Hear(line);
    });
    Screen::Resize({_options.size[0], _options.size[1]});
    if (_display) {
        _display->Attach();
    }
    _tutorial = {};
    StartGame();
}

void RunningGame::Stop() {
    if (!_host) {
        return;
    }
    Input::Get().ReleaseAll();
    // Banks this start's time before its host goes: 90 seconds here and 5 in the next start read
    // as 95.
    _clock.before += Time::timeAsDouble();
    _host.reset();
}

}
