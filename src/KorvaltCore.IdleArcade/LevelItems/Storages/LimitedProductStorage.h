#pragma once

#include "KorvaltCore.Game/Tiny/BoundsMbs/BoundsMBArrangeChildren.h"
#include "KorvaltCore.Game/ValueProviders/ValueProvider.h"
#include "KorvaltCore.IdleArcade/LevelItems/Products/ProductView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Storages/ProductStorage.h"

namespace KorvaltCore::IdleArcade {

class ProductView;

/// Holds real products in a stack, up to a maximum that its spawner respects.
class LimitedProductStorage final : public ProductStorage {
public:
    void Describe(Fields& fields) override;
    void Construct() override;

    static constexpr int OnTop = -1;

    /// Those that are still flying in count too.
    int count() const override { return static_cast<int>(_products.size() + _preAddedProducts.size()); }
    bool Has() const override { return !_products.empty(); }
    bool IsMax() { return IsMaxGetter && IsMaxGetter(this); }
    bool UseMaxAmountProvider() const { return _useMaxAmountProvider; }
    BoundsMBArrangeChildren* arrangeContainer() const { return _arrangeChildrenContainer; }

    /// Notes a product that is flying in.
    void PreAdd(ProductView* product);
    /// Both add even to a full storage.
    void Add(ProductView* product, bool arrange, int index = OnTop);
    void Add(int amount);
    void Arrange(bool animate);
    /// The local place that the product would take.
    Vector3 GetPositionFor(ProductView* product, int index = OnTop);

    /// The rule for being full. `Construct` sets the default one; a game may replace it afterwards.
    std::function<bool(LimitedProductStorage*)> IsMaxGetter;
    TheSignal<> onChange;

private:
    void ReturnInternal(const Products& products) override;
    ProductView* GetOutInternal() override;
    void AddInternal(ProductView* product, int index = OnTop);
    void ReportIfFull();

    Ref<BoundsMBArrangeChildren> _arrangeChildrenContainer;
    bool _useMaxAmountProvider = false;
    int _maxAmount = Infinite;
    Ref<SetIntValueProvider> _maxAmountProvider;
    Products _products; // bottom first
    Products _preAddedProducts;
};

}
