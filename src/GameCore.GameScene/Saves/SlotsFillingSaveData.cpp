/*
 * Keeps the filled slots as a list of indices and signals a change after updating it.
 */
#include "GameCore.GameScene/Saves/SlotsFillingSaveData.h"

namespace GameCore::GameScene {

void SlotsFillingRecord::Describe(Fields& fields) {
    fields("_filled", _filled);
}

bool SlotsFillingRecord::IsFilled(int index) const {
    return _filled && std::ranges::count(*_filled, index) > 0;
}

void SlotsFillingRecord::SetFilled(int index, bool value) {
    // SetFilled erases one entry per call, so an index stored twice would still read as filled
    // after emptying.
    if (value && IsFilled(index)) {
        return;
    }
    if (!_filled) {
        _filled.emplace();
    }
    if (value) {
        _filled->push_back(index);
    } else if (const auto found = std::ranges::find(*_filled, index); found != _filled->end()) {
        _filled->erase(found);
    }
    DispatchChange();
}

}
