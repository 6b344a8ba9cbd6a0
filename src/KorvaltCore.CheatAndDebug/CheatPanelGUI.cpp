/*
 * Keeps a list of drawing callbacks sorted by priority and draws them in a scrollable, scaled
 * panel. OnGUI works out the scale and the outer size, DrawPanel adds the frame and close button,
 * and DrawEntries calls the callbacks. A callback that tests false has ended and is erased before
 * the next insertion or drawing.
 */
#include "KorvaltCore.CheatAndDebug/CheatPanelGUI.h"

#include "DebugUI/DebugGui.h"
#include "KorvaltCore.CheatAndDebug/CheatAndDebugService.h"
#include "Rendering/Screen.h"
#include "Scene/SceneObject.h"

namespace KorvaltCoreModules::CheatAndDebug {

namespace {

constexpr float CloseButtonSize = 20;
constexpr float CloseButtonInset = 5;

}

CheatPanelGUI::CheatPanelGUI(CheatAndDebugService& cad) : _layout(CheatAndDebugSettings::def()->cheatPanel) {
    if (_layout.canvasTemplate) {
        _overlay = Instantiate(_layout.canvasTemplate.get(), cad.transform());
        _overlay->SetActive(_active);
    }
}

void CheatPanelGUI::SetActive(bool value) {
    _active = value;
    if (_overlay) {
        _overlay->SetActive(value);
    }
}

void CheatPanelGUI::Add(Callback<float, float> onGui, int priority) {
    DropEnded();
    // Stops at the first strictly lower priority, which keeps equals in order of adding: with 5,
    // 0, 0 in the list, a 3 goes before the first 0 and another 0 goes last.
    const auto place = std::ranges::find_if(_calls, [priority](const Call& call) { return call.priority < priority; });
    _calls.insert(place, {std::move(onGui), priority});
}

int CheatPanelGUI::count() const {
    // Ended entries may still be in the list until the next DropEnded, so they are skipped here.
    return static_cast<int>(std::ranges::count_if(_calls, [](const Call& call) { return bool(call.onGui); }));
}

void CheatPanelGUI::DropEnded() {
    std::erase_if(_calls, [](const Call& call) { return !call.onGui; });
}

void CheatPanelGUI::OnGUI() {
    if (!_active) {
        return;
    }
    DropEnded();
    DebugGui& gui = DebugGui::Get();
    // Pixels per panel unit: a screen 1080 wide with the defaults gives 1080 / 540 * 1.5 = 3, and
    // the width below becomes 360 - 10 - 10 = 340.
    const float scale = float(Screen::width()) / _layout.designWidth * _layout.multScale;
    gui.SetScale(scale);
    const float width = _layout.designWidth / _layout.multScale - _layout.marginRight - _layout.marginLeft;
    // The bottom margin grows to keep the panel clear of an advertising banner.
    const float marginBottom = std::max(_layout.marginBottom, Screen::openArea().min().y / scale);
    // At scale 3, a screen 1920 high gives 640 - 60 - 50 = 530.
    const float height = float(Screen::height()) / scale - marginBottom - _layout.marginTop;
    gui.Group({{_layout.marginLeft, _layout.marginTop}, {width, height}}, [&] { DrawPanel(width, height); });
}

void CheatPanelGUI::DrawPanel(float width, float height) {
    DebugGui& gui = DebugGui::Get();
    // Before the box, so that the box's title lies under it.
    const Rect closeButton{{width - CloseButtonSize - CloseButtonInset, CloseButtonInset},
                           {CloseButtonSize, CloseButtonSize}};
    if (gui.Button(closeButton, "x")) {
        // Closing takes effect from the next OnGUI; the rest of this call still draws.
        SetActive(false);
    }
    gui.Panel({{0, 0}, {width, height}}, "Cheat Panel");
    const float innerWidth = width - _layout.paddingRight - _layout.paddingLeft;
    const float innerHeight = height - _layout.paddingTop - _layout.paddingBottom;
    gui.Group({{_layout.paddingLeft, _layout.paddingTop}, {innerWidth, innerHeight}}, [&] {
        gui.ScrollView({innerWidth, innerHeight}, _scrollPosition, _layout.scrollbarSize,
                       [&] { DrawEntries(innerWidth - _layout.scrollbarSize, innerHeight); });
    });
}

void CheatPanelGUI::DrawEntries(float width, float height) {
    // An entry may add another; that one is drawn from the next event on.
    const std::vector<Call> calls = _calls;
    // Add erases from and inserts into _calls, which would invalidate a walk over the list itself.
    for (const Call& call : calls) {
        call.onGui(width, height);
    }
}

}
