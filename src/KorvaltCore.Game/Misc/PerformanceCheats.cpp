/*
 * Adds a section to the cheat panel, if there is one, with buttons that cycle the light's shadows
 * and toggle post-processing and chosen objects. Each button shows the current state and changes
 * it when pressed, so the section keeps no state of its own.
 */
#include "KorvaltCore.Game/Misc/PerformanceCheats.h"

#include "DebugUI/DebugGui.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(PerformanceCheats);

namespace {

constexpr int SectionPriority = -1000;

std::string_view OnOff(bool isOn) {
    return isOn ? "On" : "Off";
}

// Cycles None, Hard, Soft and back to None.
LightShadows Next(LightShadows shadows) {
    return shadows == LightShadows::None   ? LightShadows::Hard
           : shadows == LightShadows::Hard ? LightShadows::Soft
                                           : LightShadows::None;
}

}

void PerformanceCheats::Describe(Fields& fields) {
    fields("_directionLight", _directionLight);
    fields("_ppVolume", _ppVolume);
    fields("_gameObjects", _gameObjects);
}

void PerformanceCheats::Construct() {
    // The panel is an optional injection; without it nothing is registered and the section is
    // never drawn.
    if (cheatPanelGUI) {
        const auto draw = [this](float width, float) { DebugGui::Get().Box(width, [this] { DrawSection(); }); };
        cheatPanelGUI->Add({this, draw}, SectionPriority);
    }
}

void PerformanceCheats::DrawSection() {
    DebugGui& gui = DebugGui::Get();
    gui.Label("Performance");
    gui.Row(2, [this] { DrawRenderingSwitches(); });
    gui.Label("Game Objects");
    for (SceneObject* object : _gameObjects) {
        // Empty entries are skipped. Label and switch both use the object's own active flag, so
        // they agree.
        if (object && gui.Button(fmt::format("{}: {}", object->name(), OnOff(object->activeSelf())))) {
            object->SetActive(!object->activeSelf());
        }
    }
}

void PerformanceCheats::DrawRenderingSwitches() {
    DebugGui& gui = DebugGui::Get();
    // The light and the volume are used without a check, unlike the objects, so both must be
    // assigned.
    if (gui.Button(fmt::format("Shadows: {}", EnumName(_directionLight->shadows)))) {
        _directionLight->shadows = Next(_directionLight->shadows);
    }
    if (gui.Button(fmt::format("PP: {}", OnOff(_ppVolume->enabled())))) {
        _ppVolume->SetEnabled(!_ppVolume->enabled());
    }
}

}
