/*
 * Picks the index of the level to play, from the story in loop 1 and from the loopable list
 * afterwards. Both selectors clamp their result through Bounded. The random one also saves it, so
 * a looped level that was not won comes back.
 */
#include "KorvaltCore.Game/LevelSystem/LoopSelectors.h"

#include "Core/Random.h"
#include "KorvaltCore.Game/LevelSystem/LevelManager.h"

namespace KorvaltCore::Game {

namespace {

constexpr int MaxDraws = 10000;

int Bounded(int index, const LevelManager& manager) {
    const int count = manager.loop() < 2 ? manager.count() : manager.loopableCount();
    return Math::Clamp(index, 0, std::max(0, count - 1));
}

int DrawOtherThan(int excluded, int count) {
    // The limit ends the search if no other index exists; the caller asks only with two or more
    // levels.
    for (int draw = 0; draw < MaxDraws; ++draw) {
        if (const int index = Random::Range(0, count); index != excluded) {
            return index;
        }
    }
    Log::Error("Can't leave while loop!");
    return 0;
}

}

int RepeatLoop::GetIndex(LevelManager& manager) {
    const int levelNum = manager.levelNumSaveProperty.value();
    // CalculateLoop goes past 1 only when there are loopable levels, so the divisor is not zero.
    // With 10 story and 4 loopable levels, number 15 gives 5 % 4 = 1.
    return Bounded(manager.loop() < 2 ? levelNum : (levelNum - manager.count()) % manager.loopableCount(), manager);
}

int RandomLoopAfterFirstLoop::GetIndex(LevelManager& manager) {
    int index = manager.levelPrevPlayedIndex.value();
    if (manager.loop() < 2 || manager.loopableCount() < 2) {
        index = manager.levelNumSaveProperty.value();
        manager.selectedRandomLevel = false;
    } else if (manager.levelPrevPlayedIndexWin.value()) {
        index = DrawOtherThan(index, manager.loopableCount());
        manager.selectedRandomLevel = true;
    }
    index = Bounded(index, manager);
    manager.levelPrevPlayedIndex.SetValue(index);
    return index;
}

}
