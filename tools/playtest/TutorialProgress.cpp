/*
 * Numbers the running tutorial step by counting its log lines; the completion line clears it.
 */
#include "TutorialProgress.h"

namespace Playtest {

void TutorialProgress::Hear(std::string_view line) {
    if (line.starts_with(StepRun)) {
        ++_step;
        _label = line.substr(StepRun.size());
    } else if (line == "Tutorial Complete") {
        _step = 0;
        _label.clear();
    }
}

}
