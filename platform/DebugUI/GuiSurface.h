#pragma once

#include "Input/PointerEvent.h"
#include "Rendering/DrawQueue.h"

#include <imgui.h>

/// Joins the GUI library to the app: see-through layers over the screen, fed from `Input` and drawn as an overlay.
/// A later layer lies over an earlier one, and a press goes to the topmost layer that keeps it from the game. Its
/// rectangles are in pixels from the top left.
class GuiSurface final : public Object {
public:
    /// Between rectangles with y down and with y up.
    static Rect Flipped(const Rect& rect);

    GuiSurface();
    ~GuiSurface() override;

    /// Does nothing if the frame is open.
    void BeginFrame();
    /// With no frame open, nothing is shown until the next one.
    void EndFrame();
    /// Goes on drawing in the layer of this number, over those of lower numbers; the frame must be open. Does nothing
    /// if that layer is the one open.
    void BeginLayer(int layer);
    void SetFontSize(float pixels);
    /// Keeps presses on the visible part of the rectangle from the game, and from the layers below.
    void Block(const Rect& rect);
    /// Draws under all that the open layer has drawn and will draw; not inside a split of the draw list of its own.
    void DrawBehind(const std::function<void(ImDrawList&)>& draw);

private:
    struct Blocked {
        Rect rect; // with y up
        int layer = 0;
    };

    void EndLayer();
    void FeedInput();
    void Claim(PointerEvent* pointer);
    void Submit(DrawQueue& queue);

    ImGuiContext* _context;
    std::shared_ptr<Texture> _glyphs;
    bool _isOpen = false;
    bool _isShown = false;
    std::optional<int> _layer;       // open
    ImDrawListSplitter _layerDepths; // of the open layer: what lies behind, and the rest
    int _inputLayer = -1;
    std::vector<Blocked> _blocked;
    Ref<PointerEvent> _pointer;
    bool _isNewPress = false;
    std::vector<Vertex2D> _corners;
};
