#pragma once

#include "KorvaltCore.CheatAndDebug/Module.h"
#include "KorvaltCore.Game/Settings/Settings.h"

namespace KorvaltCoreModules::CheatAndDebug {

class DoubleButtons;

/// Whether the game carries its hidden cheat panel, FPS meter and log console, on which devices, and how they look.
class CheatAndDebugSettings final : public Settings<CheatAndDebugSettings> {
public:
    /// A device on which the tools may run; its id is what the service logs at start.
    struct DeviceInfo {
        void Describe(Fields& fields);

        std::string name;
        std::string id;
    };

    /// How the panel opens and where it lies, in units of a screen `designWidth` / `multScale` wide.
    struct CheatPanel {
        void Describe(Fields& fields);

        /// Button numbers with commas between them: 1 is the left button of the run area, 2 the right one. The hard
        /// pattern opens the panel the first time, the easy one from then on.
        std::string easyPattern;
        std::string hardPattern;
        float multScale = 1.5f;
        float designWidth = 540;
        float marginTop = 50;
        float marginBottom = 60;
        float marginLeft = 10;
        float marginRight = 10;
        float paddingTop = 25;
        float paddingBottom = 5;
        float paddingLeft = 5;
        float paddingRight = 5;
        float scrollbarSize = 25;
        /// Shown while the panel is open; it keeps the game from the touches that miss the panel.
        Ref<SceneObject> canvasTemplate;
    };

    void Describe(Fields& fields) override;

    bool HasDeviceId(std::string_view id) const;
    /// The description colour as six hexadecimal digits, RRGGBB.
    std::string customCommandsDescriptionColorHtml() const;

    bool enable = false;
    Ref<SceneObject> consoleTemplate;
    Ref<DoubleButtons> runAreaTemplate;
    Ref<SceneObject> fpsMeterTemplate;
    Color customCommandsDescriptionColor = Color::Hex(0x9AD7FF);
    /// When on, the tools start only on a device of `deviceInfos`.
    bool availableOnlyOnListedDevices = true;
    std::vector<DeviceInfo> deviceInfos;
    CheatPanel cheatPanel;
};

}
