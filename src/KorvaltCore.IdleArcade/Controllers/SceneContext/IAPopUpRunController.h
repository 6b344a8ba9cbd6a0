#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/Controllers/PopUpsController.h"
#include "KorvaltCore.Game/Misc/EngineEventProvider.h"
#include "KorvaltCore.Game/Views/UI/PopUps/PopUpViews.h"
#include "KorvaltCore.IdleArcade/Module.h"
#include "Scene/Transform.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::IdleArcade {

/// Shows processing and emoji pop-ups over world points.
class IAPopUpRunController final : public ControllerInternal {
public:
    void Inject(Injector& inject) override;
    /// Offers the module's pop-ups to the pop-ups service.
    void Construct() override;

    /// Returns the tween that fills the pop-up.
    Tween Processing(float time, Transform* popUpPoint, Callback<> onComplete = {});
    /// The caller despawns it.
    ImagePopUpView* Emoji(std::string_view id, Transform* popUpPoint, float width, float height);

private:
    Ref<PopUpsController> popUpsController;
    Ref<EngineEventProvider> uep;
};

}
