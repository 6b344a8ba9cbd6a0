#pragma once

#include "KorvaltCore.Game/Configs/DataConfig.h"
#include "KorvaltCore.Game/GameBalance/GameBalancePropertyConfig.h"

class Sprite;

namespace KorvaltCore::Game {

class UpgradePropertyView;

/// Something that the player buys level by level, with the formulas of its price and its value.
class UpgradePropertyDataConfig final : public DataConfig {
public:
    void Describe(Fields& fields) override;

    bool IsOwnView() const { return ownView; }
    bool IsEnableAppearance() const { return enableAppearance; }
    bool IsEnablePrice() const { return enablePrice; }
    bool IsEnableMilestone() const { return enableMilestone; }

    /// Also the key of its saved record.
    std::string id;
    /// The three `enable` flags tell an author which fields matter; the game does not ask them.
    bool enableAppearance = true;
    bool ownView = false;
    /// The dialog's row for this upgrade when `ownView` is on.
    Ref<UpgradePropertyView> viewTemplate;
    std::string caption;
    std::string description;
    Ref<Sprite> icon;
    /// 0 or less for no maximum.
    int maxLevel = -1;
    bool enablePrice = true;
    GameBalancePropertyConfig priceConfig;
    GameBalancePropertyConfig valueConfig;
    bool enableMilestone = false;
    /// How many purchases a level takes before the one that raises it.
    std::optional<GameBalancePropertyConfig> milestoneConfig;
};

/// The upgrades that one dialog shows together.
class UpgradesGroupDataConfig final : public DataConfigGroup {
public:
    void Describe(Fields& fields) override { fields("propertyConfigs", propertyConfigs); }

    bool Has(std::string_view id) const;

    std::vector<Ref<UpgradePropertyDataConfig>> propertyConfigs;
};

}
