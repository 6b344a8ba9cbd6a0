#include "GameCore.GameScene/Installers/GameSceneInstaller.h"

#include "GameCore.GameScene/Controllers/SceneContext/ExhibitionSlotModelCreator.h"
#include "GameCore.GameScene/Controllers/SceneContext/ExhibitionSlotsSaveDataProvider.h"
#include "GameCore.GameScene/Models/CollectionsModel.h"
#include "GameCore.GameScene/Models/GCFacadeModel.h"
#include "GameCore.GameScene/States/GameSceneStateMachine.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"

namespace GameCore::GameScene {

CONTENT_TYPE(GameSceneInstaller);

void GameSceneInstaller::InstallBindings() {
    KorvaltCoreSceneInstaller::InstallBindings();
    BindInterfacesAndBaseTo<SceneStateHandler, GameSceneStateHandler>(container).Eager();
    BindDefault<GameSceneStateMachine>(container);
    BindDefault<GCFacadeModel>(container);
    BindDefault<ExhibitionSlotsSaveDataProvider>(container);
    BindDefault<CollectionsModel>(container);
    BindDefault<ExhibitionSlotModelCreator>(container);
}

}
