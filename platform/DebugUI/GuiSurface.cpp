/*
 * Joins an immediate-mode GUI library to the app, frame by frame. BeginFrame feeds it the pointer
 * and the typed text, layers are drawn as windows that fill the screen, and EndFrame renders them
 * into the triangles that Submit adds to the screen's draw queue. Presses are settled by Claim,
 * against the rectangles that Block has recorded since the last BeginFrame, and FeedInput passes
 * on the ones it took. The library has y down and the app y up, so positions are flipped where
 * they cross.
 */
#include "DebugUI/GuiSurface.h"

#include "Core/Time.h"
#include "Input/Input.h"
#include "Rendering/Graphics.h"
#include "Rendering/Screen.h"

#include <imgui_internal.h>

#include <bit>

namespace {

constexpr float BakedFontSize = 36;
constexpr int OverlayOrder = std::numeric_limits<int>::max();
// The library needs its clock to move forward, so a frame of zero length is raised to this.
constexpr float LeastFrameSeconds = 1e-4f;

// The name is the window's identity in the library, so beginning a layer and looking it up must
// both use this.
std::string LayerName(int layer) {
    return fmt::format("Layer {}", layer);
}

}

// On a screen 1000 high, a rectangle at y 100 that is 50 high comes out at y 850. Flipping that
// gives 100 again, so one function serves both ways.
Rect GuiSurface::Flipped(const Rect& rect) {
    return {{rect.position.x, Screen::size().y - rect.max().y}, rect.size};
}

GuiSurface::GuiSurface() : _context(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.KeyMap[ImGuiKey_Backspace] = Input::Backspace;
    io.KeyMap[ImGuiKey_Enter] = Input::Enter;
    // Without the file no font is added, and the library bakes its small built-in one instead.
    if (const char* font = FONT_DIR "/Quicksand-Bold.ttf"; std::filesystem::exists(font)) {
        io.Fonts->AddFontFromFileTTF(font, BakedFontSize);
    }
    unsigned char* pixels = nullptr;
    Vector2Int size;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &size.x, &size.y);
    // One texture serves all the drawing, since solid shapes sample a white spot in the same
    // atlas.
    _glyphs = std::make_shared<Texture>(size.x, size.y);
    _glyphs->SetPixels({reinterpret_cast<const Pixel*>(pixels), static_cast<std::size_t>(size.x * size.y)});

    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = style.ItemSpacing = {};
    style.WindowBorderSize = 0;

    Input::Get().onClaim.Add(this, &GuiSurface::Claim);
    App::Get<Graphics>().onCollect.Add(this, &GuiSurface::Submit);
}

GuiSurface::~GuiSurface() {
    ImGui::DestroyContext(_context);
}

void GuiSurface::BeginFrame() {
    if (std::exchange(_isOpen, true)) {
        return;
    }
    _blocked.clear();
    FeedInput();
    // Every layer covers the whole screen, and the library gives the pointer to the frontmost window under it. So the
    // layer that the last press fell on comes to the front with its scroll views before the library looks; the layers
    // take their places again as they begin.
    if (ImGuiWindow* pressed = ImGui::FindWindowByName(LayerName(_inputLayer).c_str())) {
        ImVector<ImGuiWindow*>& windows = GImGui->Windows;
        std::stable_partition(windows.begin(), windows.end(),
                              [pressed](const ImGuiWindow* window) { return window->RootWindow != pressed; });
    }
    ImGui::NewFrame();
}

void GuiSurface::EndFrame() {
    _isShown = std::exchange(_isOpen, false);
    if (_isShown) {
        EndLayer();
        ImGui::Render();
    } else {
        // When no frame was drawn, the rectangles of an earlier one must not go on taking presses.
        _blocked.clear();
    }
}

void GuiSurface::BeginLayer(int layer) {
    if (_layer == layer) {
        return;
    }
    // The one splitter serves every layer in turn, so the open layer has to be merged before the
    // next is split.
    EndLayer();
    _layer = layer;
    ImGui::SetNextWindowPos({});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin(LayerName(layer).c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoSavedSettings);
    // Layers begin in their order in every frame, so each goes over those before it.
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
    _layerDepths.Split(ImGui::GetWindowDrawList(), 2);
    _layerDepths.SetCurrentChannel(ImGui::GetWindowDrawList(), 1);
}

void GuiSurface::EndLayer() {
    if (_layer) {
        _layerDepths.Merge(ImGui::GetWindowDrawList());
        ImGui::End();
        _layer.reset();
    }
}

void GuiSurface::DrawBehind(const std::function<void(ImDrawList&)>& draw) {
    ImDrawList& list = *ImGui::GetWindowDrawList();
    _layerDepths.SetCurrentChannel(&list, 0);
    draw(list);
    _layerDepths.SetCurrentChannel(&list, 1);
}

void GuiSurface::SetFontSize(float pixels) {
    // A nested window's scale multiplies with its parent's, so it is set relative to what it is now.
    ImGui::SetWindowFontScale(1);
    // With a font baked at 36 in a parent scaled by 0.5, the size here reads 18, so asking for 18
    // sets 1 and asking for 9 sets 0.5. The lower bound keeps the scale above zero.
    ImGui::SetWindowFontScale(std::max(pixels, 1.0f) / ImGui::GetFontSize());
}

void GuiSurface::Block(const Rect& rect) {
    const ImVec2 min = ImGui::GetWindowDrawList()->GetClipRectMin();
    const ImVec2 max = ImGui::GetWindowDrawList()->GetClipRectMax();
    _blocked.push_back(
        {Flipped(Rect::FromMinMax(glm::max(rect.min(), {min.x, min.y}), glm::min(rect.max(), {max.x, max.y}))),
         _layer.value_or(0)});
}

void GuiSurface::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::size().x, Screen::size().y};
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), LeastFrameSeconds);

    // A tap that is over within one frame is held for that frame, and released in the next.
    const bool wasDown = io.MouseDown[0];
    const bool isOurs = _pointer && _pointer->claimed;
    io.MouseDown[0] = std::exchange(_isNewPress, false) || (isOurs && _pointer->isDown);
    // The position is still given in the frame of the release, so that the release lands on the
    // widget that was pressed. Otherwise it is the library's value for no pointer at all.
    io.MousePos = isOurs && (wasDown || io.MouseDown[0])
                      ? ImVec2(_pointer->position.x, Screen::size().y - _pointer->position.y)
                      : ImVec2(-FLT_MAX, -FLT_MAX);

    const std::string& typed = Input::Get().typed();
    io.AddInputCharactersUTF8(typed.c_str());
    for (const char key : {Input::Backspace, Input::Enter}) {
        io.KeysDown[static_cast<unsigned char>(key)] = typed.find(key) != std::string::npos;
    }
}

void GuiSurface::Claim(PointerEvent* pointer) {
    std::optional<int> top;
    for (const Blocked& blocked : _blocked) {
        if (blocked.rect.Contains(pointer->position)) {
            // A press inside rectangles of layers 0 and 2 goes to 2, in whatever order they were
            // recorded. Starting from the first hit lets negative layers work too.
            top = std::max(top.value_or(blocked.layer), blocked.layer);
        }
    }
    if (top) {
        pointer->claimed = true;
        _pointer = pointer;
        _isNewPress = true;
        _inputLayer = *top;
    }
}

void GuiSurface::Submit(DrawQueue& queue) {
    // The draw data exists only once EndFrame has rendered, which is what _isShown records.
    if (!_isShown || !queue.isScreen) {
        return;
    }
    DrawList2D& overlay = queue.AddOverlay(OverlayOrder);
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        _corners.clear();
        for (const ImDrawVert& corner : list->VtxBuffer) {
            _corners.push_back({{corner.pos.x, Screen::size().y - corner.pos.y},
                                {corner.uv.x, corner.uv.y},
                                std::bit_cast<Pixel>(corner.col)});
        }
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4 clip = command.ClipRect;
            overlay.PushClip(Flipped(Rect::FromMinMax({clip.x, clip.y}, {clip.z, clip.w})));
            // Indices count from the start of the list's own vertices, so all its commands share
            // _corners.
            overlay.AddTriangles(_corners, {list->IdxBuffer.Data + command.IdxOffset, command.ElemCount},
                                 _glyphs.get());
            overlay.PopClip();
        }
    }
}
