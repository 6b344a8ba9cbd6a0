#include "GameCore.LoadScene/LoadGameScene.h"

#include "Content/SceneLoading.h"
#include "Core/App.h"
#include "KorvaltCore.Game/LevelSystem/LevelManager.h"
#include "KorvaltCore.Game/Misc/KCStr.h"
#include "KorvaltCore.Game/Settings/Settings.h"
#include "KorvaltCore.Game/Views/UI/TransitionOverlays/TransitionOverlayManager.h"
#include "Scene/Scene.h"
#include "UI/UITween.h"

namespace GameCore {

CONTENT_TYPE(LoadGameScene);

namespace {

using KorvaltCore::Game::LevelManager;

constexpr float PauseSeconds = 0.1f;
constexpr float FadeSeconds = 0.3f;

/// The framework's scene-change cover, which is up from the first frame until the level is ready.
KorvaltCore::Game::TransitionOverlay* TransitionCover() {
    auto* manager = Scenes::Get().FindComponent<KorvaltCore::Game::TransitionOverlayManager>();
    KorvaltCore::Game::TransitionOverlay* cover = manager ? manager->overlay() : nullptr;
    return cover && cover->sceneObject()->activeSelf() ? cover : nullptr;
}

}

void LoadGameScene::Describe(Fields& fields) {
    fields("_eventSystem", _eventSystem);
    fields("_progress", _progress);
    fields.Offer("Load", [this] { Load(); });
}

void LoadGameScene::Awake() {
    _group = GetComponent<CanvasGroup>();
    if (!_group) {
        throw std::logic_error(fmt::format("The loader \"{}\" has no CanvasGroup.", name()));
    }
}

void LoadGameScene::Start() {
    SetProgress(0);
}

void LoadGameScene::Load() {
    StartRoutine(RunLoad());
}

void LoadGameScene::SetProgress(float value) {
    _progress->SetValue(value);
}

// The short pauses before the load and before activation let the loader and its bar show before the work that follows
// takes the frames.
Routine LoadGameScene::RunLoad() {
    co_await Seconds(PauseSeconds);
    const std::shared_ptr<SceneLoading> load =
        SceneLoading::Begin(std::string(KorvaltCore::Game::KCStr::GameScene), LoadSceneMode::Additive);
    load->allowActivation = false;
    while (load->progress() < SceneLoading::HeldProgress) {
        if (load->hasFailed()) {
            // What is wrong with the file has been logged; a bar that never fills would only hide it.
            KorvaltCore::Game::StopForDamagedContent();
            co_return;
        }
        SetProgress(load->progress());
        co_await NextFrame();
    }
    co_await Seconds(PauseSeconds);

    // From here only the game scene's interface takes touches, though the loader still covers it while it fades.
    if (_eventSystem) {
        _eventSystem->sceneObject()->Destroy();
    }
    SetProgress(SceneLoading::HeldProgress);
    load->allowActivation = true;
    co_await Until([&] { return load->isDone(); });
    SetProgress(1);

    co_await Until([] { return LevelManager::initialized(); });
    co_await Until([] { return LevelManager::instance().started(); });
    // The cover lifts behind the loader, so that the store shows through one fade only; its own fade would be unseen,
    // so it ends as soon as the level's Ready has begun it.
    while (KorvaltCore::Game::TransitionOverlay* cover = TransitionCover()) {
        cover->FinishHide();
        if (cover->sceneObject()->activeSelf()) {
            co_await NextFrame();
        }
    }
    Scenes& scenes = Scenes::Get();
    scenes.SetActive(scenes.Find(KorvaltCore::Game::KCStr::GameScene));
    co_await UITween::Fade(_group, 0, FadeSeconds).Ease(Ease::Linear).Link(this);
    scenes.Unload(sceneObject()->scene());
}

}
