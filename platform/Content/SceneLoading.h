#pragma once

#include "Scene/Scene.h"

#include <memory>
#include <string>

enum class LoadSceneMode { Single, Additive };

/// Runs a free function of a library once in every app, before its first scene is read.
///
///     BEFORE_FIRST_SCENE_LOAD(PreProjectContext::InitializeOnLoad);
#define BEFORE_FIRST_SCENE_LOAD(function) BEFORE_FIRST_SCENE_LOAD_AT(function, __LINE__)
#define BEFORE_FIRST_SCENE_LOAD_AT(function, line)                                                                     \
    [[maybe_unused]] static const bool CONTENT_TYPE_JOIN(runsBeforeFirstLoad, line) =                                  \
        SceneLoading::RunBeforeFirstLoad(&(function))

/// The load of one scene from "Scenes/<name>". It reads the file at the start of one frame, and activates the scene,
/// which becomes the active one, at the start of a later frame. A load that fails is logged, and never reports done.
///
///     const auto load = SceneLoading::Begin("GameScene", LoadSceneMode::Additive);
///     load->allowActivation = false;
///     co_await Until([&] { return load->progress() >= SceneLoading::HeldProgress; });
class SceneLoading {
public:
    /// Where the progress stops while activation is held back.
    static constexpr float HeldProgress = 0.9f;

    /// The load goes on whether or not the result is kept. Single mode unloads the other scenes as it activates.
    static std::shared_ptr<SceneLoading> Begin(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Has the function run once in every app, when its first scene load begins. For `BEFORE_FIRST_SCENE_LOAD`.
    static bool RunBeforeFirstLoad(void (*function)());

    float progress() const { return _progress; }
    bool isDone() const { return _progress == 1; }
    bool hasFailed() const { return _failed; }

    bool allowActivation = true;

private:
    friend class LoadQueue;

    /// Does the next step; true when there is none left.
    bool Advance();

    std::string _name;
    LoadSceneMode _mode = LoadSceneMode::Single;
    std::unique_ptr<SceneObject> _tree;
    float _progress = 0;
    bool _failed = false;
};
