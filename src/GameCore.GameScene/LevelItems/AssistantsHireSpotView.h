#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/Configs/UpgradePropertyDataConfig.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "Scene/Component.h"

namespace GameCore::GameScene {

/// The pay spot of a room where assistants are hired, one after another, each dearer than the last.
class AssistantsHireSpotView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Its value formula prices the assistants.
    UpgradePropertyDataConfig* priceUpgradeConfig() const { return _priceUpgradeConfig; }
    /// Below it, inactive ones included.
    UpgradePaySection* paySection() const;

private:
    Ref<UpgradePropertyDataConfig> _priceUpgradeConfig;
    mutable Ref<UpgradePaySection> _paySectionCached;
};

}
