/*
 * Stamps the game time at each milestone and derives durations by subtraction. Recording a
 * milestone again overwrites its stamp. While the finish or the end is unrecorded, the durations
 * that use it keep growing.
 */
#include "KorvaltCore.Game/LevelSystem/LevelTime.h"

#include "Core/Log.h"
#include "Core/Time.h"

namespace KorvaltCore::Game {

namespace {

// NotYet lies below any game time, so a stamp of 0 counts as recorded. Initialized at 10 with no
// end yet, a level read at 25 gives 15.
float OrNow(float timestamp) {
    return timestamp > LevelTime::NotYet ? timestamp : Time::time();
}

}

void LevelTime::RecordToInitialize() {
    initializeTimestamp = Time::time();
}
void LevelTime::RecordToPlay() {
    playTimestamp = Time::time();
}
void LevelTime::RecordToFinish() {
    finishTimestamp = Time::time();
}
void LevelTime::RecordToEnd() {
    endTimestamp = Time::time();
}

float LevelTime::GetLevelTime() const {
    return OrNow(endTimestamp) - initializeTimestamp;
}
float LevelTime::GetPlayTime() const {
    return OrNow(endTimestamp) - playTimestamp;
}
float LevelTime::GetLevelTimeTillFinish() const {
    return OrNow(finishTimestamp) - initializeTimestamp;
}
float LevelTime::GetPlayTimeTillFinish() const {
    return OrNow(finishTimestamp) - playTimestamp;
}

void LevelTime::Log() const {
    ::Log::Info("Level times: Play time till Finish: {}. Play time: {}. Level time till Finish: {}. Level time: {}.",
                GetPlayTimeTillFinish(), GetPlayTime(), GetLevelTimeTillFinish(), GetLevelTime());
}

}
