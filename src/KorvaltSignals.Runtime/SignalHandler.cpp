/*
 * Keeps a handler's owner, member key and call in one shared body, so that copies are cheap and
 * compare equal by identity alone.
 */
#include "KorvaltSignals.Runtime/SignalHandler.h"

namespace KorvaltSignals {

HandlerBase::HandlerBase(Owner owner, MemberKey member, std::function<void(const void*)> call)
    : _body(std::make_shared<Body>(Body{std::move(owner), member, std::move(call)})) {}

bool HandlerBase::operator==(const HandlerBase& other) const {
    return _body == other._body ||
           (_body->member != MemberKey() && _body->member == other._body->member && _body->owner == other._body->owner);
}

}
