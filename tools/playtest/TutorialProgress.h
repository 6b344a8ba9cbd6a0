#pragma once

#include <string>
#include <string_view>

namespace Playtest {

/// Follows the tutorial through what it logs: the running step's number and name. One is made for each start of the
/// game, as the tutorial starts again from its first step.
class TutorialProgress {
public:
    void Hear(std::string_view line);
    /// 1 to 12 while a step runs; 0 before and after.
    int step() const { return _step; }
    const std::string& label() const { return _label; }

private:
    static constexpr std::string_view StepRun = "Tutorial Step Run: ";

    int _step = 0;
    std::string _label;
};

}
