/*
 * Steps an index on a timer and gives the renderer at that index the lit material and the others
 * the unlit one.
 */
#include "KorvaltCore.Game/Tiny/ConsistentSwitcher.h"

#include "Core/Fields.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(ConsistentSwitcher);

void ConsistentSwitcher::Describe(Fields& fields) {
    TinyBehaviourUpdate::Describe(fields);
    fields("_matOff", _matOff);
    fields("_matOn", _matOn);
    fields("_duration", _duration);
    fields("_renderers", _renderers);
}

void ConsistentSwitcher::Start() {
    SetOn(0);
}

void ConsistentSwitcher::SetOn(int index) {
    for (int i = 0; i < std::ssize(_renderers); ++i) {
        _renderers[i]->SetMaterial(i == index ? _matOn : _matOff);
    }
}

void ConsistentSwitcher::UpdateSelf(float dt) {
    _time += dt;
    if (_time >= _duration) {
        _time = 0;
        // Three renderers give the cycle 0, 1, 2, 3, where 3 matches none. The extra step also
        // keeps the divisor above zero for an empty list.
        _index = (_index + 1) % (static_cast<int>(_renderers.size()) + 1);
        SetOn(_index);
    }
}

}
