#pragma once

#include "Cameras/VirtualCamera.h"
#include "KorvaltCore.Game/LevelSystem/LevelItem.h"
#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "KorvaltCore.IdleArcade/LevelItems/Interaction/InteractItem.h"
#include "Rendering/WorldText.h"

namespace KorvaltCore::IdleArcade {

class InteractorCharacterModel;
class ProductDataConfig;

/// A place in the world with a game and a camera of its own.
class MiniGameView : public LevelItem {
public:
    void Describe(Fields& fields) override;

    VirtualCamera* vCam() const { return _vCam; }
    bool hideCharacterAtPlay() const { return _hideCharacterAtPlay; }
    bool playing() const { return _playing; }

    void Prepare() { onPrepare.Dispatch(); }
    void Play();
    void Stop();
    void Complete() { onComplete.Dispatch(); }

    TheSignal<> onPrepare;
    TheSignal<> onPlay;
    TheSignal<> onStop;
    TheSignal<> onComplete;

private:
    Ref<VirtualCamera> _vCam;
    bool _hideCharacterAtPlay = true;
    bool _playing = false;
};

/// Starts the mini-game on its object.
class InteractMiniGame final : public InteractItem {
public:
    MiniGameView* miniGame() const { return _miniGameCached.value(); }

    void Interact(InteractorCharacterModel* interactorModel) override;

private:
    CachedComponent<MiniGameView> _miniGameCached{this};
};

/// A mini-game that makes one kind of product.
class ProductMiniGameView : public MiniGameView {
public:
    void Describe(Fields& fields) override;

    ProductDataConfig* dataConfig() const { return _dataConfig; }
    /// Shown when there is no room for more of the product.
    WorldText* txtMax() const { return _txtMax; }
    InteractMiniGame* interactItem() const { return _interactItemCached.value(); }

private:
    Ref<ProductDataConfig> _dataConfig;
    Ref<WorldText> _txtMax;
    CachedComponent<InteractMiniGame> _interactItemCached{this};
};

}
