#pragma once

#include "Content/SceneLoading.h"

/// The loads under way. Each takes its next step at the start of a frame, when no game code is running.
class LoadQueue final : public Object {
public:
    LoadQueue();

    void Add(std::shared_ptr<SceneLoading> load) { _scenes.push_back(std::move(load)); }
    void Add(Callback<> completion) { _completions.push_back(std::move(completion)); }

private:
    void Advance();

    std::vector<std::shared_ptr<SceneLoading>> _scenes;
    std::vector<Callback<>> _completions;
};
