#pragma once

#include "KorvaltCore.Game/Misc/BoundsMB.h"
#include "KorvaltCore.Game/Tiny/TinyBehaviour.h"
#include "Tweening/Ease.h"

namespace KorvaltCore::Game {

/// Stacks the objects below it that declare their bounds with a `BoundsMB`.
class BoundsMBArrangeChildren : public TinyBehaviourArrange {
public:
    void Describe(Fields& fields) override;

    /// Finds the objects anew.
    void Prepare();
    /// A local position for each object, in hierarchy order; good until the next call. Nothing is moved.
    virtual const std::vector<Vector3>& GetChildrenPositions() = 0;
    void ValidateWithAnimation(float durationPerChildren, Ease ease);

    Vector3 start() const { return _start; }
    void SetStart(Vector3 start) { _start = start; }
    Vector3 gap() const { return _gap; }
    void SetGap(Vector3 gap) { _gap = gap; }
    bool includeInactive() const { return _includeInactive; }
    void SetIncludeInactive(bool includeInactive) { _includeInactive = includeInactive; }

protected:
    void ValidateInternal(bool animate) override;
    /// Zero if there are no objects.
    Vector3 firstSize() const { return _bounds.empty() ? Vectors::Zero : _bounds.front().size; }

    std::vector<Bounds> _bounds;
    std::vector<Vector3> _result;

    Vector3 _start;
    Vector3 _gap;
    bool _includeInactive = false;

private:
    std::vector<Ref<BoundsMB>> _boundsMb;
};

/// One after another along an axis.
class StraightBoundsMBArrangeChildren final : public BoundsMBArrangeChildren {
public:
    void Describe(Fields& fields) override;
    const std::vector<Vector3>& GetChildrenPositions() override;

    Vector3 axis() const { return _axis; }
    void SetAxis(Vector3 axis) { _axis = axis; }

private:
    Vector3 _axis;
};

/// A row along x, then the next row along z, then a new layer on top. The x and z of the start count twice.
class GridBoundsMBArrangeChildren final : public BoundsMBArrangeChildren {
public:
    void Describe(Fields& fields) override;
    const std::vector<Vector3>& GetChildrenPositions() override;

private:
    bool _autoSize = true;
    float _sizeX = 0;
    float _sizeY = 0;
    float _sizeZ = 0;
    int _rows = 1;
    int _cols = 1;
    bool _alignEdgeX = false;
    bool _alignEdgeZ = false;
    float _axisZ = 1;
};

/// Piles `_top` high, `_rows` of them side by side along x, then a new line of piles along z.
class RowsUpBoundsMBArrangeChildren final : public BoundsMBArrangeChildren {
public:
    void Describe(Fields& fields) override;
    const std::vector<Vector3>& GetChildrenPositions() override;

private:
    bool _manualSizeXZ = false;
    float _sizeX = 0;
    float _sizeZ = 0;
    int _rows = 1;
    int _top = 5;
    bool _alignCenterX = false;
    bool _alignEdgeZ = false;
    float _axisZ = 1;
};

}
