#pragma once

#include "KorvaltCore.Game/Views/UI/PopUps/PopUpView.h"
#include "KorvaltCore.IdleArcade/Module.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::IdleArcade {

/// A pop-up's appearing and disappearing, with the module's durations and eases.
namespace PopUpExtensions {

Sequence AppearAnimation(PopUpView* popUp, Sequence sequence = Sequence::Create());
Sequence DisappearAnimation(PopUpView* popUp, Sequence sequence = Sequence::Create());

}

}
