#pragma once

namespace KorvaltCore::Game {

/// When a level passed its milestones, in seconds of game time since the app started.
struct LevelTime {
    static constexpr float NotYet = -1;

    void RecordToInitialize();
    void RecordToPlay();
    void RecordToFinish();
    void RecordToEnd();

    /// A moment that has not come yet counts as now.
    float GetLevelTime() const;
    float GetPlayTime() const;
    float GetLevelTimeTillFinish() const;
    float GetPlayTimeTillFinish() const;
    void Log() const;

    float initializeTimestamp = 0;
    float playTimestamp = 0;
    float finishTimestamp = NotYet;
    float endTimestamp = NotYet;
};

}
