/*
 * Decides at startup whether the cheat tools exist at all, then creates the service on an object
 * owned by the persistent scene. A disabled setting stops it first, without any logging; the
 * device list is consulted only when the settings restrict the tools to listed devices.
 */
#include "KorvaltCore.CheatAndDebug/CheatAndDebugStarter.h"

#include "KorvaltCore.CheatAndDebug/CheatAndDebugService.h"
#include "Scene/Scene.h"
#include "Services/Preferences.h"

namespace KorvaltCoreModules::CheatAndDebug {

void CheatAndDebugStarter::Startup() {
    const auto& settings = CheatAndDebugSettings::def();
    if (!settings->enable) {
        return;
    }
    if (settings->availableOnlyOnListedDevices) {
        // Logged so that a developer can add the device to the list.
        const std::string deviceId = Preferences::Get().deviceId();
        CheatAndDebugService::Log(fmt::format("This device's id is \"{}\".", deviceId));
        if (!settings->HasDeviceId(deviceId)) {
            CheatAndDebugService::Log("The device is not listed, so the cheat tools stay off.");
            return;
        }
    }
    auto object = SceneObject::CreateDetached("CheatAndDebugService");
    object->AddComponent<CheatAndDebugService>();
    Scenes::Get().persistent()->Adopt(std::move(object));
}

}
