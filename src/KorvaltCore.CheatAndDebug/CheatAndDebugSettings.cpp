/*
 * Maps the settings of the cheat tools to named content fields and answers two questions about
 * them: whether a device id is listed, which decides the start, and what the command description
 * colour is as hexadecimal text, which the console mediator puts in its markup.
 */
#include "KorvaltCore.CheatAndDebug/CheatAndDebugSettings.h"

#include "KorvaltCore.CheatAndDebug/DoubleButtons.h"

namespace KorvaltCoreModules::CheatAndDebug {

CONTENT_TYPE(CheatAndDebugSettings);

void CheatAndDebugSettings::DeviceInfo::Describe(Fields& fields) {
    fields("name", name);
    fields("id", id);
}

void CheatAndDebugSettings::CheatPanel::Describe(Fields& fields) {
    fields("easyPattern", easyPattern);
    fields("hardPattern", hardPattern);
    fields("multScale", multScale);
    // CheatPanelGUI::OnGUI divides by both designWidth and multScale, so neither may be 0. The
    // defaults 540 and 1.5 give a screen 360 units wide.
    fields.Require(multScale > 0, "multScale must be above 0");
    fields("designWidth", designWidth);
    fields.Require(designWidth > 0, "designWidth must be above 0");
    fields("marginTop", marginTop);
    fields("marginBottom", marginBottom);
    fields("marginLeft", marginLeft);
    fields("marginRight", marginRight);
    fields("paddingTop", paddingTop);
    fields("paddingBottom", paddingBottom);
    fields("paddingLeft", paddingLeft);
    fields("paddingRight", paddingRight);
    fields("scrollbarSize", scrollbarSize);
    fields("canvasTemplate", canvasTemplate);
}

void CheatAndDebugSettings::Describe(Fields& fields) {
    fields("enable", enable);
    fields("consoleTemplate", consoleTemplate);
    fields("runAreaTemplate", runAreaTemplate);
    fields("fpsMeterTemplate", fpsMeterTemplate);
    // Older assets keep the colour under its former name.
    fields("myCommandsDescriptionColor", customCommandsDescriptionColor);
    // Comes after the former name, so that an asset with both fields ends up with this one.
    fields("customCommandsDescriptionColor", customCommandsDescriptionColor);
    fields("availableOnlyOnListedDevices", availableOnlyOnListedDevices);
    fields("deviceInfos", deviceInfos);
    fields("cheatPanel", cheatPanel);
}

bool CheatAndDebugSettings::HasDeviceId(std::string_view id) const {
    // The match is exact, including case. An empty list matches no device.
    return std::ranges::any_of(deviceInfos, [id](const DeviceInfo& device) { return device.id == id; });
}

std::string CheatAndDebugSettings::customCommandsDescriptionColorHtml() const {
    // Clamping keeps each channel to two digits: 1.2 would otherwise become 306, which prints as
    // "132". A channel of 154/255 gives "9A".
    const auto channel = [](float value) { return Math::RoundToInt(std::clamp(value, 0.0f, 1.0f) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", channel(customCommandsDescriptionColor.r),
                       channel(customCommandsDescriptionColor.g), channel(customCommandsDescriptionColor.b));
}

}
