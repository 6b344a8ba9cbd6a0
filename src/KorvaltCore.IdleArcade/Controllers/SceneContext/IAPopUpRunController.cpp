/*
 * Spawns world pop-ups through the pop-ups service: a progress pop-up that fills over a given time
 * and then removes itself, and an emoji that follows a point until the caller removes it.
 * Construct registers the templates from the settings, and so has to run before either is
 * requested.
 */
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/IAPopUpRunController.h"

#include "KorvaltCore.Game/Settings/EmojiIconsSettings.h"
#include "KorvaltCore.Game/Views/UI/PopUps/PopUpView.h"
#include "KorvaltCore.IdleArcade/Misc/PopUpExtensions.h"
#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"
#include "KorvaltCore.IdleArcade/UI/IconPopUps.h"
#include "Tweening/Ease.h"

namespace KorvaltCore::IdleArcade {

void IAPopUpRunController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(popUpsController);
    inject(uep);
}

void IAPopUpRunController::Construct() {
    popUpsController->AddTemplates(IdleArcadeSettings::def()->popUpTemplates);
}

Tween IAPopUpRunController::Processing(float time, Transform* popUpPoint, Callback<> onComplete) {
    const Ref popUp = popUpsController->SpawnForWorld<InteractPopUp>();
    // Emptied before it appears, so that it does not show a full or partly full state first.
    popUp->SetFillAmount(0);
    popUp->AppearOver(popUpPoint, IdleArcadeSettings::def()->processingIcon);
    // The fill is linear, so it shows the true share of the time: 1 second into 4 gives 0.25. The
    // callback holds the pop-up itself, as it is needed until the disappearing animation ends.
    return Tween::Value(0, 1, time, {popUp, &InteractPopUp::SetFillAmount})
        .Ease(Ease::Linear)
        .Link(level)
        .OnComplete({popUp, [popUp] { popUp->DisappearAnimation().OnComplete({popUp, &PopUpView::Despawn}); }})
        .OnComplete(std::move(onComplete));
}

ImagePopUpView* IAPopUpRunController::Emoji(std::string_view id, Transform* popUpPoint, float width, float height) {
    const Ref popUp = popUpsController->SpawnForWorld<ImagePopUpView>();
    popUp->SetSprite(EmojiIconsSettings::def()->Get(id));
    popUp->SetSize(width, height);
    PopUpExtensions::AppearAnimation(popUp);
    popUp->worldSpace()->SetFollowWorldObject(popUpPoint);
    return popUp;
}

}
