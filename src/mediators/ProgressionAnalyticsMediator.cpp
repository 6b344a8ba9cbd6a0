/*
 * Reports how each level run goes as "progression" analytics records. The project installer puts
 * the analytics components on a persistent object and then initialises the service, which the
 * scene's mediator later sends through.
 */
#include "mediators/ProgressionAnalyticsMediator.h"

#include "Core/App.h"
#include "KorvaltCore.Game/LevelSystem/LevelManager.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"
#include "Scene/Scene.h"
#include "Services/Analytics.h"

namespace KorvaltCore::ProgressionAnalyticsMediator {

CONTENT_TYPE(PAMProjectInstaller);
CONTENT_TYPE(PAMSceneInstaller);

void PAMProjectInstaller::InstallBindings() {
    SceneObject* sdk = SceneObject::Create(std::string(ProgressionAnalytics::ObjectName));
    sdk->AddComponent<ProgressionAnalyticsSpecialEvents>();
    sdk->AddComponent<ProgressionAnalyticsMain>();
    Scenes::Get().persistent()->MoveToRoot(*sdk);
    App::Get<ProgressionAnalytics>().Initialize();
}

void PAMSceneInstaller::InstallBindings() {
    BindDefault<ProgressionAnalyticsMediator>(container);
}

void ProgressionAnalyticsMediator::Initialize() {
    // The name is taken once, so the closing record matches the opening one even if the saved
    // number has changed by then. A saved 0 gives "level1".
    _progression = fmt::format("level{}", LevelManager::instance().levelNumSaveProperty.value() + 1);
    Send("start");
    // The two subscriptions are independent: a run that fails and is then won sends both records.
    hub->Get<KCSgnl::LevelSignals::Win>().Once(this, [this] { Send("complete"); });
    hub->Get<KCSgnl::LevelSignals::Fail>().Once(this, [this] { Send("fail"); });
}

void ProgressionAnalyticsMediator::Send(std::string_view status) const {
    App::Get<ProgressionAnalytics>().Send("progression", Data::Map().Set("status", status).Set("name", _progression));
}

}
