#pragma once

#include "Core/Describable.h"
#include "Core/Event.h"
#include "Rendering/TextLayout.h"

#include <span>

class GuiSurface;

/// How the debug GUI's text looks.
struct GuiStyle {
    /// In GUI units.
    float fontSize = 15;
    Color color;
    /// Only for a label that is given a rectangle.
    TextAlignment alignment = TextAlignment::TopLeft;
    /// A rounded plate of this colour behind each label, so that its text reads over a busy or pale picture.
    std::optional<Color> plate;
};

class GuiSkin final : public Asset {
public:
    void Describe(Fields& fields) override;

    GuiStyle style;
};

/// The immediate-mode GUI of the developer tools, over everything else on the screen. Listeners declare their controls
/// anew in every frame, from the top left corner, in units that are pixels unless scaled. Controls given no rectangle
/// go one below the other. What a listener draws lies over what the listeners before it drew, and a press goes to the
/// topmost control or panel under it, never to the game; a frame with neither costs nothing.
///
///     DebugGui::Get().Listen({this, &Cheats::OnGui});
///     DebugGui& gui = DebugGui::Get();
///     gui.Box(width, [&] { gui.Label("Money"); if (gui.Button("+100")) { Earn(100); } });
class DebugGui final : public Object {
public:
    /// A control as the last frame showed it.
    struct Control {
        std::string text;
        /// In screen pixels from the lower left, as pointers are.
        Rect place;
    };

    static DebugGui& Get();
    DebugGui();
    ~DebugGui() override;

    /// Each listener starts at the top of the screen, with scale 1 and no skin. All that follows is for listeners.
    Subscription Listen(Callback<> onGui);

    /// Pixels per unit.
    void SetScale(float scale) { _scale = scale; }
    /// Null for the plain look.
    void SetSkin(const GuiSkin* skin) { _style = skin ? skin->style : GuiStyle(); }

    /// Wraps long lines. Colour tags are dropped.
    void Label(std::string_view text, std::optional<Color> color = {});
    /// True in the frame in which it is clicked.
    bool Button(std::string_view text);
    /// A row of buttons of which one is down; returns the one that is to be down now.
    int Toolbar(int selected, std::span<const std::string> names);
    /// True when the text is confirmed with the enter key. With no width it takes its share of the row.
    bool TextField(std::string& text, std::optional<float> width = {});

    /// Puts `count` controls side by side, in equal shares of the width.
    void Row(int count, const Action& content);
    /// Frames controls that go one below the other.
    void Box(float width, const Action& content);
    /// Always shows its vertical bar. A position past the end scrolls to the end.
    void ScrollView(Vector2 size, Vector2& position, float barWidth, const Action& content);

    // Rectangles count from the top left corner of the group, with y down.

    void Group(const Rect& rect, const Action& content);
    /// Lies under all that its listener draws, also what came before it; not inside a box.
    void Panel(const Rect& rect, std::string_view title);
    void Label(const Rect& rect, std::string_view text, const GuiStyle& style);
    bool Button(const Rect& rect, std::string_view text);

    /// The labels, buttons and fields of the last frame, for tests and automatic players.
    std::span<const Control> controls() const { return _controls; }

private:
    /// Where controls go, in pixels from the top left of the screen.
    struct Area {
        Vector2 origin;
        float width = 0;
        Vector2 cursor;
        /// In a row, how many controls are still to come.
        int rowCount = 0;
        float bottom = 0;
    };

    void RunPass();
    /// Opens the surface's frame if this is the first control, and sets the font.
    GuiSurface& Prepare(float fontSize);
    void Within(const Area& area, const Action& content);
    float NextWidth() const;
    Rect Place(Vector2 size);
    Rect ToPixels(const Rect& rect) const { return {_area.origin + rect.position * _scale, rect.size * _scale}; }
    float controlHeight() const;
    bool ButtonAt(const Rect& pixels, std::string_view text);
    void Note(std::string_view text, const Rect& pixels);
    /// Under a label's text, in pixels, if the style asks for one.
    void DrawPlate(const Rect& text, const GuiStyle& style) const;

    Event<> _onGui;
    std::unique_ptr<GuiSurface> _surface; // made for the first control ever
    std::vector<Control> _controls;
    Area _area;
    float _scale = 1;
    GuiStyle _style;
    float _innerBottom = 0; // how far down the content of the last finished area reached
    int _listener = 0;      // of the pass, in order
};
