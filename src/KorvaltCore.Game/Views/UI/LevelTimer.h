#pragma once

#include "KorvaltCore.Game/Module.h"
#include "UI/Text.h"

namespace KorvaltCore::Game {

/// A countdown in whole seconds of game time.
class ILevelTimer : public Interface {
public:
    virtual int sec() const = 0;
    virtual void SetSec(int sec) = 0;
    /// Does nothing at 0.
    virtual void Run() = 0;
    virtual void Stop() = 0;
    virtual TheSignal<>& onComplete() = 0;
};

/// A countdown shown as minutes and seconds, which blinks through its last five.
class LevelTimer final : public Implements<Component, ILevelTimer> {
public:
    void Describe(Fields& fields) override;

    int sec() const override { return _sec; }
    void SetSec(int sec) override;
    void Run() override;
    void Stop() override;
    TheSignal<>& onComplete() override { return _onComplete; }

private:
    Routine CountDown();
    void Render();

    Ref<Text> _txtTimer;
    Color _normalColor = Colors::White;
    Color _warningColor = Colors::Red;

    RoutineHandle _routine;
    TheSignal<> _onComplete;
    int _sec = 0;
};

}
