#pragma once

#include "KorvaltCore.Game/Configs/UpgradePropertyDataConfig.h"
#include "KorvaltCore.Game/Settings/Settings.h"
#include "KorvaltCore.Game/Views/UI/PopUps/PopUpView.h"
#include "KorvaltCore.IdleArcade/Module.h"
#include "Rendering/Sprite.h"
#include "Tweening/Ease.h"

namespace KorvaltCore::IdleArcade {

class DownPointer;
class ForwardPointer;
class ProductDataConfig;
class VisitorCharacterView;

// Times are in seconds.

class GraduallyPayingSettings final : public Settings<GraduallyPayingSettings> {
public:
    void Describe(Fields& fields) override;

    /// Between two instalments.
    float timeout = 0.1f;
    /// The smallest instalment.
    int minRate = 1;
    /// How long paying a whole price should take.
    float maxDuration = 2;
};

class IdleArcadeSettings final : public Settings<IdleArcadeSettings> {
public:
    void Describe(Fields& fields) override;

    /// Rich text that stands before a price.
    std::string softCurrencyIconCodeText;
    std::string confettiVfxId;
    Ref<Sprite> processingIcon;
    float popUpAppearDuration = 0.3f;
    Ease popUpAppearEase = Ease::OutQuad;
    float popUpDisappearDuration = 0.3f;
    Ease popUpDisappearEase = Ease::InBack;
    /// The least time between two "Max" pop-ups.
    float popUpMinRepeatInterval = 1;
    Ref<ForwardPointer> forwardPointer;
    Ref<DownPointer> downPointer;
    Ref<UpgradePropertyDataConfig> defaultPaymentConfig;
    /// The module's world pop-ups, offered to the pop-ups service with the scene.
    std::vector<Ref<PopUpView>> popUpTemplates;
};

class InteractSettings final : public Settings<InteractSettings> {
public:
    void Describe(Fields& fields) override;

    /// The fill time of an item that sets none.
    float interactTimeout = 1;
    float repeatTimeout = 0.3f;
    bool enableDropAll = false;
};

class ProductsSettings final : public Settings<ProductsSettings> {
public:
    void Describe(Fields& fields) override;

    std::vector<Ref<ProductDataConfig>> dataConfigs;
};

class VisitorSettings final : public Settings<VisitorSettings> {
public:
    void Describe(Fields& fields) override;

    Ref<VisitorCharacterView> defaultVisitorTemplate;
    /// Between two batches.
    Vector2 spawnTimeMinMax;
    /// Visitors in a batch; the upper end is excluded.
    Vector2Int spawnAmountAtOnceMinMax;
    Vector2 spawnAmountAtOnceDelayBetweenEachMinMax;
    /// The cap, unless a spawn-amount provider is bound.
    int maxAmountWaitVisitors = 10;
    float runningSpeed = 4;
    float walkingSpeed = 2;
};

class SnakeRunFollowSettings final : public Settings<SnakeRunFollowSettings> {
public:
    void Describe(Fields& fields) override;

    float distance = 0;
    float speed = 0;
};

}
