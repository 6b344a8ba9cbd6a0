/*
 * Defines signals as empty types whose base fixes the payload. A hub is asked for a signal by its
 * type, as SceneLoader does, so the type is the signal's identity. Namespaces group them and let
 * names such as ShowStart recur for different senders.
 */
#pragma once

#include "KorvaltCore.Game/Module.h"

// Declared outside the namespace because these types are global; inside it they would name
// different classes.
class SceneContext;
class VirtualCamera;

namespace KorvaltCore::Game {

// The payloads are pointers, so declarations are enough here. A listener that uses the object
// needs its full definition.
class IFinisher;
class IUIWindow;
class Level;
class LevelItem;
class SoftCurrencyConsumer;
class SoftCurrencyView;
class State;
class SwitchButton;

// A shared base sets the payload once. Signals still derive a struct each: Win and Fail both carry
// a Level but remain separate types.
struct TheSignalLevel : ASignal<Level*> {};
struct TheSignalSceneContext : ASignal<SceneContext*> {};
struct TheSignalSwitchButton : ASignal<SwitchButton*> {};

/// The framework's signals on the scene hub.
namespace KCSgnl {

namespace StateMachineSignals {
struct Switch : ASignal<State*> {};
}

namespace LevelSignals {
struct Ready : TheSignalLevel {};
struct Play : TheSignalLevel {};
struct Win : TheSignalLevel {};
struct Finish : TheSignalLevel {};
struct Fail : TheSignalLevel {};
struct Next : TheSignalLevel {};
struct Restart : TheSignalLevel {};
struct Skip : TheSignalLevel {};
struct ReachedStage : TheSignalLevel {};
}

namespace ITransitionOverlaySignals {
struct ShowStart : ASignal<> {};
struct ShowComplete : ASignal<> {};
struct HideStart : ASignal<> {};
struct HideComplete : ASignal<> {};
}

/// Every window sends the same five signals; listeners tell windows apart by the payload.
namespace IUIWindowSignals {
struct Created : ASignal<IUIWindow*> {};
struct ShowStart : ASignal<IUIWindow*> {};
struct ShowComplete : ASignal<IUIWindow*> {};
struct HideStart : ASignal<IUIWindow*> {};
struct HideComplete : ASignal<IUIWindow*> {};
}

namespace UserSettingsSignals {
struct SwitchMusic : ASignal<bool> {};
struct SwitchSounds : ASignal<bool> {};
struct SwitchHaptic : ASignal<bool> {};
}

namespace LevelItemSignals {
struct Destroy : ASignal<LevelItem*> {};
}

namespace FinishTriggerSignals {
struct Reached : ASignal<IFinisher*> {};
}

namespace SoftCurrencySignals {
// Listeners receive the view first, then the consumer.
struct Pick : ASignal<SoftCurrencyView*, SoftCurrencyConsumer*> {};
}

namespace ReviveSignals {
struct Apply : ASignal<> {};
struct Cancel : ASignal<> {};
}

namespace VirtualCameraSignals {
/// The old camera, then the new one.
struct Switch : ASignal<VirtualCamera*, VirtualCamera*> {};
}

/// Both carry the booster's id.
namespace BoosterSignals {
struct Earn : ASignal<std::string> {};
struct Run : ASignal<std::string> {};
}

namespace UpgradesSignals {
struct UpgradeIsAvailable : ASignal<> {};
struct UpgradeIsNotAvailable : ASignal<> {};
}

}

/// The framework's signals on the project hub.
namespace KCSgnlPrj::BaseSignals {
// SceneLoader sends this before it shows the overlay and before loading begins. It does not carry
// the name of the scene.
struct SceneLoad : ASignal<> {};
}

}
