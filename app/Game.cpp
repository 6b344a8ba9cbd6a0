#include "Game/Game.h"

#include "Content/SceneLoading.h"
#include "Services/SaveFile.h"

void StartGame() {
    SaveFile::Get();
    SceneLoading::Begin("LoadScene");
}
