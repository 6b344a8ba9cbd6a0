#pragma once

#include "KorvaltCore.Game/Module.h"
#include "Scene/Component.h"
#include "UI/CanvasGroup.h"
#include "UI/EventSystem.h"
#include "UI/Slider.h"

namespace GameCore {

/// The loader's canvas: it shows a bar while "GameScene" loads beside it, stays up until the level has been run into
/// that scene, then fades out and unloads its own scene.
class LoadGameScene final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts loading; the loader's content calls it.
    void Load();
    void SetProgress(float value);

private:
    void Awake() override;
    void Start() override;
    Routine RunLoad();

    Ref<EventSystem> _eventSystem;
    Ref<Slider> _progress;
    Ref<CanvasGroup> _group;
};

}
