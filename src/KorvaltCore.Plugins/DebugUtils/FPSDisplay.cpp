/*
 * Lays out a label once on waking, then counts frames and real time in Update and turns them into
 * text at each interval. The GUI callback only draws the last text, so the number stays still
 * between measurements.
 */
#include "KorvaltCore.Plugins/DebugUtils/FPSDisplay.h"

#include "Core/Fields.h"
#include "Core/Time.h"
#include "Rendering/Screen.h"

namespace KorvaltCore::Tools {

CONTENT_TYPE(FPSDisplay);

void FPSDisplay::Describe(Fields& fields) {
    fields("align", align);
    fields("_padding", _padding);
    fields("_color", _color);
    fields("_plate", _plate);
    fields("_msec", _msec);
    fields("_metrics", _metrics);
}

void FPSDisplay::Awake() {
    constexpr int ShareOfHeight = 70;
    const int width = Screen::width();
    const int height = Screen::height();
    // The label's height in whole pixels: 1080 * 2 / 70 gives 30.
    const int h = height * 2 / ShareOfHeight;
    _rect = {Vector2(float(_padding)), Vector2(float(width - 2 * _padding), float(h - 2 * _padding))};
    // Only the row moves the rectangle, which spans the screen's width; the column is left to the
    // style's alignment. On a height of 1080 the middle row is shifted by 540 - 15 = 525 and the
    // bottom row by 1080 - 30 = 1050.
    const int row = static_cast<int>(align) / 3;
    if (row == 1) {
        const int middle = height / 2 - h / 2; // in whole pixels
        _rect.position.y += float(middle);
    } else if (row == 2) {
        _rect.position.y += float(height - h);
    }
    _style = {.fontSize = float(h), .color = _color, .alignment = align, .plate = _plate};
    DebugGui::Get().Listen({this, &FPSDisplay::OnGui});
}

void FPSDisplay::Update() {
    ++_currentPassedFrames;
    _currentPassedTime += Time::unscaledDeltaTime();
    if (_currentPassedTime >= checkInterval) {
        // Divides by the time really passed, which can exceed the interval: 31 frames in 0.51 s
        // give 60.8, shown as 60.
        _currentFrameRate = float(_currentPassedFrames) / _currentPassedTime;
        _currentFrameRateString = std::to_string(Math::TruncateToInt(_currentFrameRate));
        _currentPassedFrames = 0;
        _currentPassedTime = 0;
    }
}

void FPSDisplay::OnGui() {
    if (isActiveAndEnabled()) {
        DebugGui::Get().Label(_rect, _currentFrameRateString, _style);
    }
}

}
