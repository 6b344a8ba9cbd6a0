#pragma once

#include "GameCore.GameScene/Module.h"

namespace GameCore::GameScene {

class ExhibitionSlotUnitModel;
class ExhibitionStage;

/// The store's hub signals. They all travel on the scene hub, also those sent from room, exhibition, tier and slot
/// containers, because the store's rooms have no hub of their own.
namespace GCSgnl {

namespace CashierDeskSignals {
/// The desk has served the visitors who were waiting.
struct CashOut : ASignal<> {};
}

namespace VisitorSignals {
/// A visitor has strolled enough and may choose goods.
struct ReadyToSelectGoods : ASignal<VisitorPtr> {};
/// A visitor has reached its place in the desk's line.
struct WaitAtCashierDesk : ASignal<VisitorPtr> {};
}

namespace ExhibitionSlotSignals {
/// A slot was marked filled (true) or empty (false).
struct SetFill : ASignal<ExhibitionSlotUnitModel*, bool> {};
}

namespace ExhibitionStagesSignals {
/// Previous tier, new tier; sent as the swap animation starts.
struct UpgradeStart : ASignal<ExhibitionStage*, ExhibitionStage*> {};
/// Previous tier, new tier; sent when the swap animation ends.
struct UpgradeComplete : ASignal<ExhibitionStage*, ExhibitionStage*> {};
}

}

}
