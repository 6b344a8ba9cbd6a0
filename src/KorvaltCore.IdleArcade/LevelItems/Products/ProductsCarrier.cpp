/*
 * Keeps an ordered list of carried products, with a second list of those locked for someone, and
 * moves their transforms to match. Add and GetOut change the list first, then call the subclass
 * hooks for parenting and layout, and dispatch onChange last. DropAll instead keeps the list
 * filled while its hook runs. Searches for a free product pass over locked ones, whereas counts
 * include them.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Products/ProductsCarrier.h"

#include "KorvaltCore.Plugins/Extensions/VectorExtensions.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::IdleArcade {

namespace {

constexpr float JumpSeconds = 0.3f;
constexpr float JumpPower = 1;

}

void ProductsCarrier::Describe(Fields& fields) {
    StackingCarrier::Describe(fields);
    fields("_useProductsGroup", _useProductsGroup);
    fields("_acceptableDataConfigs", _acceptableDataConfigs);
    fields("_acceptableGroupDataConfigs", _acceptableGroupDataConfigs);
    fields("_angleYMinMax", _angleYMinMax);
}

const ProductKinds& ProductsCarrier::acceptableDataConfigs() const {
    return _useProductsGroup ? _acceptableGroupDataConfigs->items : _acceptableDataConfigs;
}

bool ProductsCarrier::IsAccepting(std::string_view id) const {
    return std::ranges::any_of(acceptableDataConfigs(), [&](const auto& kind) { return kind->id == id; });
}

bool ProductsCarrier::Contains(const ProductView* product) const {
    return std::find(_products.begin(), _products.end(), product) != _products.end();
}

// Locks play no part here. For kinds A, B, A, B from the bottom, asking for A steps from index 3
// to 2 and returns 2; without a match the index runs down to -1.
int ProductsCarrier::LastIndexOf(const ProductDataConfig* dataConfig) const {
    int index = static_cast<int>(_products.size()) - 1;
    while (index >= 0 && _products[index]->id() != dataConfig->id) {
        --index;
    }
    return index;
}

// With A and B accepted, three A and one B carried, a value of 2 gives true because of B. An empty
// list of accepted kinds gives false.
bool ProductsCarrier::HasAnyLess(int value) const {
    return std::ranges::any_of(acceptableDataConfigs(), [&](const auto& kind) { return CountOf(kind->id) < value; });
}

int ProductsCarrier::CountOf(std::string_view id) const {
    return static_cast<int>(
        std::ranges::count_if(_products, [&](const auto& product) { return product && product->id() == id; }));
}

bool ProductsCarrier::IsFree(const ProductView* product, const ProductDataConfig* dataConfig) const {
    return product->id() == dataConfig->id && std::find(_locked.begin(), _locked.end(), product) == _locked.end();
}

void ProductsCarrier::Add(ProductView* product, bool animate, const Callback<>& onComplete) {
    // The list grows before the hook runs, because subclasses read the new size there, and
    // HasSpace counts the product while it is still in the air.
    _products.emplace_back(product);
    AddInternal(product);

    Transform* moved = product->transform();
    const Vector3 angles(0, VectorExtensions::RandomXY(_angleYMinMax), 0);
    // Asked for only after AddInternal, since the place may depend on the product already being
    // among the container's children.
    const Vector3 target = GetPositionForNew(product);
    if (animate) {
        // Both tweens carry the product as their id, which lets DropAll stop them together.
        Tween::LocalRotate(moved, angles, JumpSeconds).Id(product);
        Tween::LocalJump(moved, target, JumpPower, 1, JumpSeconds).Id(product).OnComplete({this, [this, onComplete] {
                                                                                               // Landing settles the whole stack before the caller
                                                                                               // hears of it. Without animation the callback runs
                                                                                               // inside Add, before onChange; with it, onChange
                                                                                               // comes first.
                                                                                               Arrange(false);
                                                                                               onComplete();
                                                                                               if (hapticService) {
                                                                                                   hapticService
                                                                                                       ->Selection();
                                                                                               }
                                                                                           }});
    } else {
        moved->SetLocalEulerAngles(angles);
        moved->SetLocalPosition(target);
        onComplete();
    }
    onChange.Dispatch();
}

ProductView* ProductsCarrier::GetFirst(const ProductDataConfig* dataConfig) const {
    const auto found =
        std::ranges::find_if(_products, [&](const auto& product) { return IsFree(product, dataConfig); });
    return found == _products.end() ? nullptr : found->get();
}

ProductView* ProductsCarrier::GetLast(const ProductDataConfig* dataConfig, bool lock) {
    const auto found = std::find_if(_products.rbegin(), _products.rend(),
                                    [&](const auto& product) { return IsFree(product, dataConfig); });
    if (found == _products.rend()) {
        return nullptr;
    }
    // A locked product stays carried and counted until GetOut, but later searches skip it, so two
    // callers that lock don't get the same one.
    if (lock) {
        _locked.push_back(*found);
    }
    return *found;
}

ProductView* ProductsCarrier::GetOutLast(const ProductDataConfig* dataConfig) {
    // Has counts locked products too. With two of the kind carried and both locked, this test
    // passes, GetLast finds nothing, and null is returned without an error.
    if (!Has(dataConfig)) {
        Log::Error("Can't find product with id {}", dataConfig->id);
        return nullptr;
    }
    ProductView* product = GetLast(dataConfig);
    if (product) {
        GetOut(product);
    }
    return product;
}

void ProductsCarrier::GetOut(ProductView* product) {
    if (!Contains(product)) {
        Log::Error("Doesn't contain this product: {}", product->name());
        return;
    }
    // The lock goes with the product, so it would be free again if it were added back later.
    std::erase(_locked, product);
    std::erase(_products, product);
    // Called after the erasure, so a subclass can use IsEmpty to tell that this was the last one.
    GetOutInternal(product);
    Arrange(true);
    onChange.Dispatch();
}

void ProductsCarrier::DropAll() {
    // A copy for the hook to read, since the carrier's own list is cleared straight after it.
    productsToDrop = _products;
    for (const Ref<ProductView>& product : _products) {
        Tween::Kill(product); // one still jumping in would land wherever it is put next
    }
    DropAllInternal();
    _products.clear();
    productsToDrop.clear();
}

}
