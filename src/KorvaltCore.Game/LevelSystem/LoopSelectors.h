#pragma once

#include "Core/Object.h"

namespace KorvaltCore::Game {

class LevelManager;

enum class LoopType { Repeat, RandomAfterFirst };

/// Chooses the level to play.
class ILoopSelector : public Interface {
public:
    /// An index into the story in loop 1, and into the loopable levels afterwards, whatever the save holds.
    virtual int GetIndex(LevelManager& manager) = 0;
};

/// Repeats the loopable levels in order.
class RepeatLoop final : public ILoopSelector {
public:
    int GetIndex(LevelManager& manager) override;
};

/// After the story, draws another level after a win and repeats the same one after a loss.
class RandomLoopAfterFirstLoop final : public ILoopSelector {
public:
    int GetIndex(LevelManager& manager) override;
};

}
