/*
 * Defines the messages that the module's parts send each other through a hub. Each signal is an
 * empty struct whose type is its identity and whose ASignal arguments are its payload, so signals
 * with the same payload stay distinct. A sender gets the signal from a hub by type and dispatches
 * values in the declared order.
 */
#pragma once

#include "KorvaltCore.IdleArcade/Module.h"

namespace KorvaltCore::IdleArcade {

// Forward declarations are enough, as these types appear in the payloads only as pointers.
class InteractorCharacterModel;
class MiniGameView;
class PaySection;
class ProductStorage;
class ProductView;
class Room;

/// The module's hub signals.
namespace IASgnl {

namespace Misc {
struct DropAll : ASignal<> {};
/// Something is full; carries where to say so.
struct Max : ASignal<Vector3> {};
}

namespace PaySectionSignals {
struct NoMoney : ASignal<PaySection*> {};
}

namespace RoomSignals {
struct Activate : ASignal<Room*> {};
}

namespace VisitorStackingSignals {
// VisitorPtr is a shared pointer, so a listener that copies it keeps the model alive; the raw
// pointers in other payloads do not.
struct Start : ASignal<VisitorPtr> {};
struct Complete : ASignal<VisitorPtr> {};
}

namespace GraduallyPayingSignals {
struct Run : ASignal<> {};
struct Stop : ASignal<> {};
}

namespace VisitorEscapeSignals {
struct TimesUp : ASignal<VisitorPtr> {};
}

namespace MainCharacterSignals {
struct ChangeRoom : ASignal<Room*> {};
}

namespace VisitorSignals {
struct Spawn : ASignal<VisitorPtr> {};
struct Enter : ASignal<VisitorPtr> {};
struct ReachedWaitSpot : ASignal<VisitorPtr> {};
// The character comes first, then the visitor, as VisitorInteractItem dispatches them.
struct Stack : ASignal<InteractorCharacterModel*, VisitorPtr> {};
struct Drop : ASignal<VisitorPtr> {};
struct Operate : ASignal<VisitorPtr> {};
struct StartProcessing : ASignal<VisitorPtr> {};
struct StopProcessing : ASignal<VisitorPtr> {};
struct AcceptProduct : ASignal<VisitorPtr, ProductView*> {};
}

namespace MiniGameSignals {
struct Interact : ASignal<MiniGameView*> {};
struct Play : ASignal<MiniGameView*> {};
struct Stop : ASignal<MiniGameView*> {};
}

namespace ProductStorageSignals {
struct Interact : ASignal<InteractorCharacterModel*, ProductStorage*> {};
struct StopInteraction : ASignal<InteractorCharacterModel*, ProductStorage*> {};
}

}

}
