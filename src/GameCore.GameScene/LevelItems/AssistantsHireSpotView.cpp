/*
 * Reads the hiring price config and finds the pay section on first request, keeping it for later
 * calls. A search that finds nothing is repeated on the next call.
 */
#include "GameCore.GameScene/LevelItems/AssistantsHireSpotView.h"

namespace GameCore::GameScene {

CONTENT_TYPE(AssistantsHireSpotView);

void AssistantsHireSpotView::Describe(Fields& fields) {
    fields("_priceUpgradeConfig", _priceUpgradeConfig);
}

UpgradePaySection* AssistantsHireSpotView::paySection() const {
    if (!_paySectionCached) {
        _paySectionCached = GetComponentInChildren<UpgradePaySection>(true);
    }
    return _paySectionCached;
}

}
