/*
 * Keeps products in a stack, and separately notes those still on their way in. A product flying in
 * goes through PreAdd() and then Add(); adding and returning both end in AddInternal(), which
 * moves the product under the arranging container and into the list. Adding does not enforce the
 * capacity: callers ask IsMax() themselves, and only returned products are turned away when the
 * storage is full.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Storages/LimitedProductStorage.h"

#include "KorvaltCore.Plugins/Extensions/TransformExtensions.h"
#include "Scene/Transform.h"
#include "Tweening/Ease.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(LimitedProductStorage);

namespace {

constexpr float ArrangeSeconds = 0.1f;

}

void LimitedProductStorage::Describe(Fields& fields) {
    ProductStorage::Describe(fields);
    fields("_arrangeChildrenContainer", _arrangeChildrenContainer);
    fields("_useMaxAmountProvider", _useMaxAmountProvider);
    fields("_maxAmount", _maxAmount);
    fields("_maxAmountProvider", _maxAmountProvider);
}

void LimitedProductStorage::Construct() {
    ProductStorage::Construct();
    // Only held products count here, not those flying in. With a maximum of 3, the storage is full
    // from the third held product on.
    IsMaxGetter = [this](LimitedProductStorage*) {
        return _useMaxAmountProvider ? std::ssize(_products) >= _maxAmountProvider->value()
                                     : _maxAmount != Infinite && std::ssize(_products) >= _maxAmount;
    };
}

void LimitedProductStorage::PreAdd(ProductView* product) {
    // Removing it first keeps a product noted twice from being counted twice.
    std::erase(_preAddedProducts, product);
    _preAddedProducts.emplace_back(product);
}

void LimitedProductStorage::Add(ProductView* product, bool arrange, int index) {
    std::erase(_preAddedProducts, product);
    ReportIfFull();
    AddInternal(product, index);
    if (arrange) {
        Arrange(false);
    }
    onChange.Dispatch();
}

void LimitedProductStorage::Add(int amount) {
    ReportIfFull();
    for (int i = 0; i < amount; ++i) {
        AddInternal(Spawn());
    }
    Arrange(false);
    onChange.Dispatch();
}

void LimitedProductStorage::ReportIfFull() {
    if (IsMax()) {
        Log::Info("Storage is full.");
    }
}

void LimitedProductStorage::AddInternal(ProductView* product, int index) {
    // A product already held stays where it is.
    if (std::find(_products.begin(), _products.end(), product) != _products.end()) {
        return;
    }
    product->transform()->SetParent(_arrangeChildrenContainer->transform());
    if (index < 0) {
        _products.emplace_back(product);
    } else {
        product->transform()->SetSiblingIndex(index);
        // An index past the end is clamped: with 3 products held, 5 inserts at position 3, on top.
        _products.emplace(_products.begin() + std::min<std::ptrdiff_t>(index, std::ssize(_products)), product);
    }
}

void LimitedProductStorage::Arrange(bool animate) {
    if (animate) {
        _arrangeChildrenContainer->ValidateWithAnimation(ArrangeSeconds, Ease::OutQuad);
    } else {
        _arrangeChildrenContainer->Validate();
    }
}

Vector3 LimitedProductStorage::GetPositionFor(ProductView* product, int index) {
    Transform* previousParent = product->transform()->parent();
    // The product joins the container for a moment so that the positions include a place for it,
    // then goes back to its old parent.
    product->transform()->SetParent(_arrangeChildrenContainer->transform());
    const std::vector<Vector3> places = _arrangeChildrenContainer->GetChildrenPositions();
    product->transform()->SetParent(previousParent);
    if (places.empty()) {
        return {};
    }
    return index < 0 || index >= std::ssize(places) ? places.back() : places[index];
}

void LimitedProductStorage::ReturnInternal(const Products& products) {
    if (products.empty()) {
        return;
    }
    for (ProductView* product : products) {
        // Asked anew for each product, since each one added may fill the storage: with a maximum
        // of 3 and 2 held, returning two keeps the first and despawns the second.
        if (IsMax()) {
            TransformExtensions::ResetRotation(product->transform());
            Despawn(product, /*despawnToController*/ true);
        } else {
            Tween::LocalRotate(product->transform(), Vectors::Zero, ArrangeSeconds);
            AddInternal(product);
        }
    }
    Arrange(true);
    onChange.Dispatch();
}

ProductView* LimitedProductStorage::GetOutInternal() {
    // Products flying in cannot be taken out, so callers should ask Has() first and not rely on
    // count().
    if (_products.empty()) {
        throw std::logic_error(fmt::format("The storage \"{}\" is empty.", name()));
    }
    ProductView* product = _products.back();
    _products.pop_back();
    product->transform()->SetParent(nullptr);
    onChange.Dispatch();
    return product;
}

}
