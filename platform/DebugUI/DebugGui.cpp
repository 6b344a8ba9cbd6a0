/*
 * Lays out and draws immediate-mode controls with ImGui, one pass per frame in the layout phase.
 * Each listener starts with a fresh area, scale and style; a control then takes a rectangle from
 * the area's cursor or from its caller, prepares the surface, draws, and is noted in the list of
 * controls. Containers swap in an inner area while their content runs and read back how far down
 * it reached. The length of the control list also serves as the source of widget ids, so the order
 * of declarations matters from frame to frame.
 */
#include "DebugUI/DebugGui.h"

#include "Core/App.h"
#include "Core/Fields.h"
#include "DebugUI/GuiSurface.h"
#include "Rendering/Screen.h"

CONTENT_TYPE(GuiSkin);

namespace {

// In GUI units.
constexpr float Spacing = 4;
constexpr float ControlPadding = 6;
constexpr float Rounding = 4;
// Of the font size.
constexpr float PlateRounding = 0.3f;

// Dark enough to read over the game, and over another panel.
constexpr ImU32 PanelColor = IM_COL32(16, 18, 28, 230);
constexpr ImU32 BoxColor = IM_COL32(255, 255, 255, 22);
constexpr std::size_t MaxFieldLength = 255;

/// Closes what was opened, also when the content in between throws.
template <class Function>
struct Finally {
    Function function;
    ~Finally() { function(); }
};

ImVec2 ToGui(Vector2 v) {
    return {v.x, v.y};
}
Vector2 FromGui(ImVec2 v) {
    return {v.x, v.y};
}
ImVec4 ToGui(Color color) {
    return {color.r, color.g, color.b, color.a};
}

// Drops just the colour and bold tags, so "<b>HP</b> < 5" becomes "HP < 5". A tag that is never
// closed by a bracket stays as text.
std::string WithoutTags(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const bool isTag = text.starts_with("<color=") || text.starts_with("</color>") || text.starts_with("<b>") ||
                           text.starts_with("</b>");
        if (const auto end = text.find('>'); isTag && end != std::string_view::npos) {
            text.remove_prefix(end + 1);
        } else {
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

}

void GuiSkin::Describe(Fields& fields) {
    fields("fontSize", style.fontSize);
    fields("color", style.color);
    fields("plate", style.plate);
}

DebugGui& DebugGui::Get() {
    return App::Get<DebugGui>();
}

DebugGui::DebugGui() {
    App::Current().On(FramePhase::Layout).Add(this, &DebugGui::RunPass);
}

// Defined here, where `GuiSurface` is complete, as the `unique_ptr` to it requires.
DebugGui::~DebugGui() = default;

Subscription DebugGui::Listen(Callback<> onGui) {
    // The wrapper is registered with the listener's own owner rather than with this object, so it
    // is tied to the same lifetime as the callback it wraps.
    return _onGui.Add({onGui.owner(), std::function<void()>([this, onGui] {
                           // Set anew before each listener, so that no cursor, scale or skin
                           // carries over from the one before. The width is in pixels, which
                           // `_area` uses throughout.
                           _area = {.width = Screen::size().x};
                           _scale = 1;
                           _style = {};
                           ++_listener;
                           onGui();
                       })});
}

void DebugGui::Label(std::string_view text, std::optional<Color> color) {
    // The font has to be set before the text is measured, since the wrapped height depends on it.
    Prepare(_style.fontSize);
    const std::string plain = WithoutTags(text);
    const float width = NextWidth();
    const Vector2 size = FromGui(ImGui::CalcTextSize(plain.c_str(), nullptr, false, width));
    // Takes the full width even for a short text, to keep the shares of a row equal; the plate
    // covers only the text itself.
    const Rect place = Place({width, size.y});
    DrawPlate({place.position, size}, _style);
    ImGui::GetWindowDrawList()->AddText(nullptr, 0, ToGui(place.position),
                                        ImGui::GetColorU32(ToGui(color.value_or(_style.color))), plain.c_str(), nullptr,
                                        width);
    Note(plain, place);
}

bool DebugGui::Button(std::string_view text) {
    return ButtonAt(Place({NextWidth(), controlHeight()}), text);
}

int DebugGui::Toolbar(int selected, std::span<const std::string> names) {
    // Needed before the style colours below are touched: the first button would prepare the
    // surface only after the push.
    Prepare(_style.fontSize);
    int chosen = selected;
    Row(static_cast<int>(names.size()), [&] {
        for (int i = 0; i < std::ssize(names); ++i) {
            ImGui::PushStyleColor(ImGuiCol_Button,
                                  ImGui::GetColorU32(i == selected ? ImGuiCol_ButtonActive : ImGuiCol_Button));
            // Every button is declared in every frame, whichever is chosen; without a click the
            // result stays `selected`.
            chosen = Button(names[i]) ? i : chosen;
            ImGui::PopStyleColor();
        }
    });
    return chosen;
}

bool DebugGui::TextField(std::string& text, std::optional<float> width) {
    const Rect place = Place({width ? *width * _scale : NextWidth(), controlHeight()});
    Prepare(_style.fontSize).Block(place);
    // One character longer than the longest text and filled with zeros, because `copy` writes no
    // terminator.
    std::array<char, MaxFieldLength + 1> buffer{};
    text.copy(buffer.data(), MaxFieldLength);

    ImGui::SetCursorScreenPos(ToGui(place.position));
    ImGui::SetNextItemWidth(place.width());
    // All fields share the label "##field", so the turn of the control tells them apart. A control
    // that appears earlier in the frame shifts the ids after it.
    ImGui::PushID(static_cast<int>(_controls.size()));
    const bool confirmed =
        ImGui::InputText("##field", buffer.data(), buffer.size(), ImGuiInputTextFlags_EnterReturnsTrue);
    ImGui::PopID();
    // The caller's text is written only on an edit or on enter, so merely showing a text longer
    // than the buffer does not shorten it.
    if (confirmed || ImGui::IsItemEdited()) {
        text = buffer.data();
    }
    Note(text, place);
    return confirmed;
}

void DebugGui::Row(int count, const Action& content) {
    const Vector2 start = _area.cursor;
    const float width = NextWidth();
    // The bottom starts at the top edge, so a row without content has no height.
    Within({.origin = start, .width = width, .cursor = start, .rowCount = count, .bottom = start.y}, content);
    // To the outer area the whole row is one control, as high as its tallest, and the next one
    // goes below it.
    Place({width, _innerBottom - start.y});
}

void DebugGui::Box(float width, const Action& content) {
    // The draw list fetched below belongs to the surface's frame, which must be open by then.
    Prepare(_style.fontSize);
    const float padding = Spacing * _scale;
    const Vector2 start = _area.cursor;

    // The frame lies under the content, but its height is known only afterwards.
    ImDrawList* list = ImGui::GetWindowDrawList();
    ImDrawListSplitter layers;
    layers.Split(list, 2);
    const Finally merge{[&] { layers.Merge(list); }};
    layers.SetCurrentChannel(list, 1);
    // The width counts from the origin but the cursor starts one padding further in, so a box of
    // 200 at scale 1 leaves its controls 192.
    Within({.origin = start, .width = width * _scale - padding, .cursor = start + padding, .bottom = start.y}, content);
    // Channel 0 is merged first and therefore lies below the content in channel 1.
    layers.SetCurrentChannel(list, 0);
    const Rect place = Place({width * _scale, _innerBottom + padding - start.y});
    list->AddRectFilled(ToGui(place.min()), ToGui(place.max()), BoxColor, Rounding * _scale);
}

void DebugGui::ScrollView(Vector2 size, Vector2& position, float barWidth, const Action& content) {
    const Rect place = Place(size * _scale);
    Prepare(_style.fontSize).Block(place);
    ImGui::GetStyle().ScrollbarSize = barWidth * _scale;
    ImGui::SetCursorScreenPos(ToGui(place.position));
    // One is added because ImGui accepts no child id of zero.
    ImGui::BeginChild(static_cast<ImGuiID>(_controls.size() + 1), ToGui(place.size), false,
                      ImGuiWindowFlags_AlwaysVerticalScrollbar);
    const Finally end{&ImGui::EndChild};

    // Read inside the child, where it already includes the scroll offset, so the content moves
    // with the bar.
    const Vector2 start = FromGui(ImGui::GetCursorScreenPos());
    Within({.origin = start, .width = place.width() - barWidth * _scale, .cursor = start, .bottom = start.y}, content);
    // Controls are put at absolute positions, so an empty item of the content's full height tells
    // ImGui how far it can scroll.
    ImGui::SetCursorScreenPos(ToGui(start));
    ImGui::Dummy({0, _innerBottom - start.y});

    // The caller's position wins only if the caller has changed it; otherwise the bar does.
    float& reported = *ImGui::GetStateStorage()->GetFloatRef(ImGui::GetID("scroll"));
    // `reported` lives in the child's storage and holds what the last frame gave back, in GUI
    // units like `position`; a difference can only come from the caller.
    if (position.y != reported) {
        ImGui::SetScrollY(std::min(position.y * _scale, _innerBottom - start.y));
    }
    // ImGui applies a newly set scroll in the next frame, so after a change by the caller this
    // still gives the old offset for one frame.
    position.y = reported = ImGui::GetScrollY() / _scale;
}

void DebugGui::Group(const Rect& rect, const Action& content) {
    Prepare(_style.fontSize);
    const Rect place = ToPixels(rect);
    // Intersected with the clipping already in force, so a nested group cannot draw outside its
    // parent.
    ImGui::PushClipRect(ToGui(place.min()), ToGui(place.max()), true);
    const Finally pop{&ImGui::PopClipRect};
    // The outer cursor does not move: a group takes no room among the controls that flow one below
    // the other.
    Within({.origin = place.position, .width = place.width(), .cursor = place.position}, content);
}

void DebugGui::Panel(const Rect& rect, std::string_view title) {
    const Rect place = ToPixels(rect);
    GuiSurface& surface = Prepare(_style.fontSize);
    surface.Block(place);
    // Behind all else of its listener, so that a button which was declared before it is not dimmed.
    surface.DrawBehind([&](ImDrawList& list) {
        list.AddRectFilled(ToGui(place.min()), ToGui(place.max()), PanelColor, Rounding * _scale);
    });
    // Passed on in GUI units, since `Label` does the conversion to pixels itself.
    Label({rect.position + Vector2(0, Spacing), rect.size}, title, {_style.fontSize, _style.color, TextAlignment::Top});
}

void DebugGui::Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
    Prepare(style.fontSize);
    const std::string plain = WithoutTags(text);
    const Rect area = ToPixels(rect);
    const Vector2 size = FromGui(ImGui::CalcTextSize(plain.c_str()));
    const int alignment = static_cast<int>(style.alignment);
    // The alignment's number is read as a cell of a 3 by 3 grid, column first. The value 5 is
    // column 2, row 1: with 60 pixels to spare across and 20 down, the text moves by 60 and 10, to
    // the right edge and the middle.
    const Rect place{area.position + (area.size - size) * Vector2(alignment % 3, alignment / 3) / 2.0f, size};
    DrawPlate(place, style);
    ImGui::GetWindowDrawList()->AddText(ToGui(place.position), ImGui::GetColorU32(ToGui(style.color)), plain.c_str());
    Note(plain, place);
}

bool DebugGui::Button(const Rect& rect, std::string_view text) {
    return ButtonAt(ToPixels(rect), text);
}

void DebugGui::RunPass() {
    // Cleared at the start of a pass rather than at its end, so `controls` can be read between
    // frames. This also starts the widget ids from zero again.
    _controls.clear();
    _listener = 0;
    _onGui.Invoke();
    if (_surface) {
        _surface->EndFrame();
    }
}

// Comes before the ImGui calls of each control, and so runs many times in a frame.
GuiSurface& DebugGui::Prepare(float fontSize) {
    if (!_surface) {
        _surface = std::make_unique<GuiSurface>();
    }
    _surface->BeginFrame();
    _surface->BeginLayer(_listener);
    _surface->SetFontSize(fontSize * _scale);
    // Set again for each control, because `ButtonAt` clears the padding and a listener may change
    // scale or skin between two controls.
    ImGuiStyle& style = ImGui::GetStyle();
    style.Colors[ImGuiCol_Text] = ToGui(_style.color);
    style.FramePadding = ToGui(Vector2(ControlPadding * _scale));
    style.FrameRounding = style.ScrollbarRounding = Rounding * _scale;
    return *_surface;
}

void DebugGui::Within(const Area& area, const Action& content) {
    // Puts the outer area back even when the content throws. `_innerBottom` holds only until the
    // next area ends, so containers read it straight after this returns.
    const Finally restore{
        [this, outer = std::exchange(_area, area)] { _innerBottom = std::exchange(_area, outer).bottom; }};
    content();
}

float DebugGui::NextWidth() const {
    const auto shares = static_cast<float>(std::max(_area.rowCount, 1));
    const float left = _area.origin.x + _area.width - _area.cursor.x;
    // With a width of 300, three controls and scale 1, each gets (300 - 8) / 3, about 97.3; after
    // the first, (198.7 - 4) / 2 gives the same again. The minimum of 1 matters because ImGui
    // takes a wrap width of zero as no wrapping.
    return std::max(1.0f, (left - (shares - 1) * Spacing * _scale) / shares);
}

Rect DebugGui::Place(Vector2 size) {
    const Rect place{_area.cursor, size};
    _area.bottom = std::max(_area.bottom, place.max().y);
    // The last control of a row takes the other branch. One declared beyond the count lands below
    // it, in the same column.
    if (_area.rowCount > 1) {
        --_area.rowCount;
        _area.cursor.x += size.x + Spacing * _scale;
    } else {
        _area.cursor.y = _area.bottom + Spacing * _scale;
    }
    return place;
}

float DebugGui::controlHeight() const {
    // Font size 15 gives 27 units.
    return (_style.fontSize + 2 * ControlPadding) * _scale;
}

bool DebugGui::ButtonAt(const Rect& pixels, std::string_view text) {
    Prepare(_style.fontSize).Block(pixels);
    // Lets the caption use the whole rectangle, however small; the next `Prepare` restores the
    // padding.
    ImGui::GetStyle().FramePadding = {};
    ImGui::SetCursorScreenPos(ToGui(pixels.position));
    // Known by its turn rather than its text, which may change while it is held.
    const bool clicked = ImGui::Button(fmt::format("{}###{}", text, _controls.size()).c_str(), ToGui(pixels.size));
    // Noted only now, so that the id above was still this button's own turn. Noting it is what
    // gives the next control a different id.
    Note(text, pixels);
    return clicked;
}

void DebugGui::DrawPlate(const Rect& text, const GuiStyle& style) const {
    if (!style.plate || text.size.x <= 0) {
        return;
    }
    // A line's height holds room above and below its letters, so the plate reaches further to the sides.
    const Vector2 margin = Vector2(0.4f, 0.1f) * style.fontSize * _scale;
    // At font size 15 and scale 1 the plate reaches 6 pixels past the text on either side, and 1.5
    // above and below.
    ImGui::GetWindowDrawList()->AddRectFilled(ToGui(text.min() - margin), ToGui(text.max() + margin),
                                              ImGui::GetColorU32(ToGui(*style.plate)),
                                              PlateRounding * style.fontSize * _scale);
}

void DebugGui::Note(std::string_view text, const Rect& pixels) {
    _controls.push_back({std::string(text), GuiSurface::Flipped(pixels)});
}
