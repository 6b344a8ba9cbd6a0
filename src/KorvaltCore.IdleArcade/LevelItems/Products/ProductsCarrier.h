#pragma once

#include "KorvaltCore.IdleArcade/DataConfigs/DataConfigs.h"
#include "KorvaltCore.IdleArcade/LevelItems/Products/ProductView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Products/StackingCarrier.h"
#include "Scene/Transform.h"

namespace KorvaltCore::IdleArcade {

class ProductDataConfig;
class ProductView;
class ProductsGroupDataConfig;

/// Carries a stack of products of the kinds it accepts.
class ProductsCarrier : public StackingCarrier {
public:
    void Describe(Fields& fields) override;

    bool HasSpace() const override { return HasSpaceAbove(_products.size()); }
    bool IsEmpty() const override { return _products.empty(); }
    /// The transform that the products are put under.
    virtual Transform* container() const = 0;

    /// From the bottom of the stack to its top.
    const Products& products() const { return _products; }
    const ProductKinds& acceptableDataConfigs() const;
    bool UseProductsGroup() const { return _useProductsGroup; }
    bool IsAccepting(std::string_view id) const;
    bool IsAccepting(const ProductDataConfig* dataConfig) const { return IsAccepting(dataConfig->id); }
    bool Has(std::string_view id) const { return CountOf(id) > 0; }
    bool Has(const ProductDataConfig* dataConfig) const { return Has(dataConfig->id); }
    bool Contains(const ProductView* product) const;
    /// -1 if it carries none of that kind.
    int LastIndexOf(const ProductDataConfig* dataConfig) const;
    /// Whether it carries fewer than that many of some accepted kind.
    bool HasAnyLess(int value) const;

    /// The product counts as carried at once; the callback comes when it has landed.
    void Add(ProductView* product, bool animate, const Callback<>& onComplete = {});
    /// These three skip locked products, and give null if that leaves none.
    ProductView* GetFirst(const ProductDataConfig* dataConfig) const;
    ProductView* GetLast(const ProductDataConfig* dataConfig, bool lock = false);
    ProductView* GetOutLast(const ProductDataConfig* dataConfig);
    void GetOut(ProductView* product);
    void DropAll();

    /// Filled only during `DropAll`.
    Products productsToDrop;
    TheSignal<> onChange;

protected:
    virtual void AddInternal(ProductView* product) = 0;
    virtual void GetOutInternal(ProductView* product) = 0;
    virtual void Arrange(bool animate) = 0;
    /// The local position of the product that was just added.
    virtual Vector3 GetPositionForNew(ProductView* product) = 0;
    virtual void DropAllInternal() = 0;

    void OnEnable() override { onChange.Dispatch(); }
    void OnDisable() override { onChange.Dispatch(); }

private:
    int CountOf(std::string_view id) const;
    bool IsFree(const ProductView* product, const ProductDataConfig* dataConfig) const;

    bool _useProductsGroup = false;
    ProductKinds _acceptableDataConfigs;
    Ref<ProductsGroupDataConfig> _acceptableGroupDataConfigs;
    /// The range of the random turn that each product gets, in degrees.
    Vector2 _angleYMinMax;
    Products _products;
    Products _locked;
};

}
