#pragma once

#include "KorvaltCore.IdleArcade/LevelItems/Products/ProductView.h"
#include "Scene/Component.h"

namespace KorvaltCore::IdleArcade {

/// Places products in a container by their index.
class ProductContainerArranger : public Component {
public:
    virtual void ArrangeAll(bool animate) = 0;
    virtual void ArrangeNew(const Products& views, int totalOld, bool animate) = 0;
    virtual Vector3 GetPositionForItem(int index) const = 0;
};

/// Places them in a straight line. It only places new ones: `ArrangeAll` throws.
class LinearProductContainerArranger final : public ProductContainerArranger {
public:
    void Describe(Fields& fields) override;

    void ArrangeAll(bool animate) override;
    void ArrangeNew(const Products& views, int totalOld, bool animate) override;
    Vector3 GetPositionForItem(int index) const override { return _start + _gap * static_cast<float>(index); }

private:
    Vector3 _start;
    Vector3 _gap;
    Vector3 _animateGapFromLast;
};

}
