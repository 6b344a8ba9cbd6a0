#pragma once

#include "Input/PointerEvent.h"
#include "Rendering/DrawQueue.h"

#include <imgui.h>

/// Joins the GUI library to the app: one see-through window over the screen, fed from `Input` and drawn as an overlay.
/// Its rectangles are in pixels from the top left.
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
    void SetFontSize(float pixels);
    /// Keeps presses on the visible part of the rectangle from the game.
    void Block(const Rect& rect);

private:
    void FeedInput();
    void Claim(PointerEvent* pointer);
    void Submit(DrawQueue& queue);

    ImGuiContext* _context;
    std::shared_ptr<Texture> _glyphs;
    bool _isOpen = false;
    bool _isShown = false;
    std::vector<Rect> _blocked; // with y up
    Ref<PointerEvent> _pointer;
    bool _isNewPress = false;
    std::vector<Vertex2D> _corners;
};
