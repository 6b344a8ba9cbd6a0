#pragma once

#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "UI/Canvas.h"
#include "UI/Canvases.h"

namespace KorvaltCore::Game {

/// Marks the scene's main canvas: the app's interface canvas while it is enabled, whose scale the overlays that belong
/// to no scene take.
class MainCanvas final : public UIComponent {
public:
    Canvas* canvas() const { return _canvasCached.value(); }

private:
    void OnEnable() override {
        if (Canvas* own = canvas()) {
            App::Get<Canvases>().SetInterface(*own);
        }
    }
    void OnDisable() override {
        if (const Canvas* own = canvas()) {
            App::Get<Canvases>().ClearInterface(*own);
        }
    }

    CachedComponent<Canvas> _canvasCached{this};
};

/// The parent of the scene's windows.
class WindowContainer final : public UIComponent {};

/// A parent of pop-ups.
class PopUpContainer : public UIComponent {};

/// The parent of pop-ups that are placed on the screen.
class PopUpContainerForUI final : public PopUpContainer {};

/// The parent of pop-ups that stand over a point of the world.
class PopUpContainerForWorld final : public PopUpContainer {};

}
