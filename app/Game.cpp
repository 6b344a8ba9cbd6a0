#include "Game/Game.h"

#include "Content/SceneLoading.h"
#include "KorvaltCore.CheatAndDebug/CheatAndDebugStarter.h"
#include "Services/SaveFile.h"

void StartGame() {
    SaveFile::Get();
    KorvaltCoreModules::CheatAndDebug::CheatAndDebugStarter::Startup();
    SceneLoading::Begin("LoadScene");
}
