#pragma once

#include "Core/App.h"

/// Runs an app with no window, on a virtual clock, as fast as it can. The same seed and input give the same game.
///
///     HeadlessHost host({.contentDirs = {ShippedContentDir()}, .saveDir = folder});
///     SceneLoading::Begin("LoadScene");
///     while (playing) { host.Step(); }
class HeadlessHost {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    explicit HeadlessHost(AppConfig config) : _app(std::move(config)) {}

    /// A longer frame stands for a hitch.
    void Step(double seconds = FrameSeconds) { _app.RunFrame(seconds); }
    App& app() { return _app; }

private:
    App _app;
};
