/*
 * Steps pending scene loads once a frame, then runs the queued completions. Both lists are emptied
 * first, so work added meanwhile waits a frame.
 */
#include "Content/LoadQueue.h"

#include "Core/App.h"

LoadQueue::LoadQueue() {
    App::Current().On(FramePhase::Loading).Add(this, &LoadQueue::Advance);
}

void LoadQueue::Advance() {
    const auto completions = std::exchange(_completions, {});
    for (auto& load : std::exchange(_scenes, {})) {
        if (!load->Advance()) {
            _scenes.push_back(std::move(load));
        }
    }
    for (const Callback<>& completion : completions) {
        Log::Guard(completion);
    }
}
