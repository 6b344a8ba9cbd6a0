#pragma once

#include "KorvaltCore.Game/Configs/DataConfig.h"
#include "KorvaltCore.IdleArcade/Misc/PaySectionState.h"
#include "Rendering/Sprite.h"

namespace KorvaltCore::IdleArcade {

class ProductView;
class VisitorCharacterView;

/// A kind of product.
class ProductDataConfig final : public DataConfig {
public:
    void Describe(Fields& fields) override;

    std::string id;
    /// It is never counted down.
    bool infinite = false;
    Ref<Sprite> icon;
    Ref<ProductView> viewTemplate;
};

using ProductKinds = std::vector<Ref<ProductDataConfig>>;

/// Kinds that are accepted together.
class ProductsGroupDataConfig final : public DataConfig {
public:
    void Describe(Fields& fields) override;

    ProductKinds items;
};

class RoomDataConfig final : public DataConfig {
public:
    void Describe(Fields& fields) override;

    /// Part of save keys.
    std::string id;
    PaySectionState stateAtStart = PaySectionState::Hidden;
};

class VisitorTemplatesDataConfig final : public DataConfig {
public:
    void Describe(Fields& fields) override;

    /// One of them at random.
    VisitorCharacterView* Get() const;

    std::vector<Ref<VisitorCharacterView>> visitorTemplates;
};

}
