#pragma once

#include "Core/Event.h"

/// Timed waits. The callback runs once, in the routines step of a later frame, unless its owner is gone by then or the
/// returned subscription is disposed.
///
///     Delay::Real(0.1f, {this, &OrderedStart::Run});
///     _hiding = Delay::Scaled(2, {this, [this] { Hide(); }});
///     _hiding.Dispose();
namespace Delay {

Subscription Scaled(float seconds, Callback<> callback);
Subscription Real(float seconds, Callback<> callback);
Subscription NextFrame(Callback<> callback);

}
