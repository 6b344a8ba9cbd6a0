#pragma once

#include "DebugUI/DebugGui.h"
#include "Scene/SceneObject.h"

namespace KorvaltCore::Tools {

/// Shows the frame rate in a corner or at an edge of the screen, measured over half a second of real time.
class FPSDisplay final : public Component {
public:
    static constexpr float checkInterval = 0.5f;

    void Describe(Fields& fields) override;

    /// Empty until the first half second has passed.
    const std::string& currentFrameRateString() const { return _currentFrameRateString; }

    /// Where the label goes, in rows of three from the top left.
    TextAlignment align = TextAlignment::Top;

private:
    void Awake() override;
    void Update() override;
    void OnGui();

    int _padding = 0;
    Color _color;
    /// Behind the digits, so that they read over a pale floor as well as a dark one.
    std::optional<Color> _plate = Color::Hex(0x10121C, 0.7f);
    bool _msec = false;    // not used
    bool _metrics = false; // not used

    int _currentPassedFrames = 0;
    float _currentPassedTime = 0;
    float _currentFrameRate = 0;
    std::string _currentFrameRateString;
    Rect _rect;
    GuiStyle _style;
};

}
