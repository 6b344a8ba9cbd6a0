#include "DebugUI/GuiSurface.h"

#include "Core/Time.h"
#include "Input/Input.h"
#include "Rendering/Graphics.h"
#include "Rendering/Screen.h"

#include <bit>

namespace {

constexpr float BakedFontSize = 36;
constexpr int OverlayOrder = std::numeric_limits<int>::max();
constexpr float LeastFrameSeconds = 1e-4f;

}

Rect GuiSurface::Flipped(const Rect& rect) {
    return {{rect.position.x, Screen::size().y - rect.max().y}, rect.size};
}

GuiSurface::GuiSurface() : _context(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.KeyMap[ImGuiKey_Backspace] = Input::Backspace;
    io.KeyMap[ImGuiKey_Enter] = Input::Enter;
    if (const char* font = FONT_DIR "/Quicksand-Bold.ttf"; std::filesystem::exists(font)) {
        io.Fonts->AddFontFromFileTTF(font, BakedFontSize);
    }
    unsigned char* pixels = nullptr;
    Vector2Int size;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &size.x, &size.y);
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
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("Screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove);
}

void GuiSurface::EndFrame() {
    _isShown = std::exchange(_isOpen, false);
    if (_isShown) {
        ImGui::End();
        ImGui::Render();
    } else {
        _blocked.clear();
    }
}

void GuiSurface::SetFontSize(float pixels) {
    // A nested window's scale multiplies with its parent's, so it is set relative to what it is now.
    ImGui::SetWindowFontScale(1);
    ImGui::SetWindowFontScale(std::max(pixels, 1.0f) / ImGui::GetFontSize());
}

void GuiSurface::Block(const Rect& rect) {
    const ImVec2 min = ImGui::GetWindowDrawList()->GetClipRectMin();
    const ImVec2 max = ImGui::GetWindowDrawList()->GetClipRectMax();
    _blocked.push_back(
        Flipped(Rect::FromMinMax(glm::max(rect.min(), {min.x, min.y}), glm::min(rect.max(), {max.x, max.y}))));
}

void GuiSurface::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::size().x, Screen::size().y};
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), LeastFrameSeconds);

    // A tap that is over within one frame is held for that frame, and released in the next.
    const bool wasDown = io.MouseDown[0];
    const bool isOurs = _pointer && _pointer->claimed;
    io.MouseDown[0] = std::exchange(_isNewPress, false) || (isOurs && _pointer->isDown);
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
    if (std::ranges::any_of(_blocked, [&](const Rect& rect) { return rect.Contains(pointer->position); })) {
        pointer->claimed = true;
        _pointer = pointer;
        _isNewPress = true;
    }
}

void GuiSurface::Submit(DrawQueue& queue) {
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
            overlay.AddTriangles(_corners, {list->IdxBuffer.Data + command.IdxOffset, command.ElemCount},
                                 _glyphs.get());
            overlay.PopClip();
        }
    }
}
