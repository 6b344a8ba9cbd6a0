/*
 * Lays out objects by their declared bounds, in two stages. `GetChildrenPositions`, which the
 * subclasses supply, calls `Prepare` to collect the objects and their boxes, then fills `_result`
 * with local positions. `ValidateInternal` applies these at once and `ValidateWithAnimation`
 * tweens towards them. `_boundsMb`, `_bounds` and `_result` are matched by index, so a layout must
 * keep the order of the boxes and give one position to each.
 */
#include "KorvaltCore.Game/Tiny/BoundsMbs/BoundsMBArrangeChildren.h"

#include "Core/Fields.h"
#include "KorvaltCore.Plugins/Utils/ArrangeUtils.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(StraightBoundsMBArrangeChildren);
CONTENT_TYPE(GridBoundsMBArrangeChildren);
CONTENT_TYPE(RowsUpBoundsMBArrangeChildren);

void BoundsMBArrangeChildren::Describe(Fields& fields) {
    TinyBehaviourArrange::Describe(fields);
    fields("_start", _start);
    fields("_gap", _gap);
    fields("_includeInactive", _includeInactive);
}

void BoundsMBArrangeChildren::Prepare() {
    // All three lists are cleared together to keep their indices in step; results left from an
    // earlier call would shift the new ones.
    _boundsMb.clear();
    _bounds.clear();
    _result.clear();
    for (BoundsMB* item : GetComponentsInChildren<BoundsMB>(_includeInactive)) {
        _boundsMb.emplace_back(item);
        _bounds.push_back(item->ToBounds());
    }
}

void BoundsMBArrangeChildren::ValidateInternal(bool) {
    GetChildrenPositions();
    for (std::size_t i = 0; i < _boundsMb.size(); ++i) {
        _boundsMb[i]->transform()->SetLocalPosition(_result[i]);
    }
}

void BoundsMBArrangeChildren::ValidateWithAnimation(float durationPerChildren, Ease ease) {
    // Must run before the loop, as it also refreshes `_boundsMb`, whose size the loop reads.
    GetChildrenPositions();
    for (std::size_t i = 0; i < _boundsMb.size(); ++i) {
        Transform* item = _boundsMb[i]->transform();
        // The tweens all start in this one pass and have the same duration, so objects with
        // further to go move faster.
        Tween::LocalMove(item, _result[i], durationPerChildren).Ease(ease).Id(item);
    }
}

void StraightBoundsMBArrangeChildren::Describe(Fields& fields) {
    BoundsMBArrangeChildren::Describe(fields);
    fields("_axis", _axis);
}

const std::vector<Vector3>& StraightBoundsMBArrangeChildren::GetChildrenPositions() {
    Prepare();
    Tools::ArrangeUtils::LinearArrangeBoundsNonAlloc(_bounds, _result, _axis, _gap, _start);
    return _result;
}

void GridBoundsMBArrangeChildren::Describe(Fields& fields) {
    BoundsMBArrangeChildren::Describe(fields);
    fields("_autoSize", _autoSize);
    fields("_sizeX", _sizeX);
    fields("_sizeY", _sizeY);
    fields("_sizeZ", _sizeZ);
    fields("_rows", _rows);
    fields("_cols", _cols);
    fields("_alignEdgeX", _alignEdgeX);
    fields("_alignEdgeZ", _alignEdgeZ);
    fields("_axisZ", _axisZ);
}

const std::vector<Vector3>& GridBoundsMBArrangeChildren::GetChildrenPositions() {
    Prepare();
    // With automatic size, the first box found stands for the cell.
    const Vector3 cell = _autoSize ? firstSize() : Vector3(_sizeX, _sizeY, _sizeZ);
    const float firstX = 2 * _start.x + (_alignEdgeX ? cell.x / 2 : 0);
    const float firstZ = 2 * _start.z + (_alignEdgeZ ? cell.z / 2 : 0);
    float x = firstX;
    float y = _start.y;
    int column = 0;
    int row = 0;
    for (const Bounds& box : _bounds) {
        // Subtracting the box's lowest y rests its underside on `y`: a box reaching from -1 to 1
        // is placed at `y + 1`. `_axisZ` scales the whole z, start included, so -1 mirrors the
        // layout.
        _result.emplace_back(x, y - box.min().y, _axisZ * (firstZ + static_cast<float>(row) * (cell.z + _gap.z)));
        // Along x the step is the box's own width, while rows along z are a fixed cell apart.
        x += box.size.x + _gap.x;
        // Counting before comparing means that `_cols` of 1 or less puts one box in a row; `_rows`
        // below works the same way.
        if (++column < _cols) {
            continue;
        }
        column = 0;
        x = firstX;
        if (++row >= _rows) {
            row = 0;
            // The box that completes a layer sets how far the next one is raised.
            y += box.size.y + _gap.y;
        }
    }
    return _result;
}

void RowsUpBoundsMBArrangeChildren::Describe(Fields& fields) {
    BoundsMBArrangeChildren::Describe(fields);
    fields("_manualSizeXZ", _manualSizeXZ);
    fields("_sizeX", _sizeX);
    fields("_sizeZ", _sizeZ);
    fields("_rows", _rows);
    fields("_top", _top);
    fields("_alignCenterX", _alignCenterX);
    fields("_alignEdgeZ", _alignEdgeZ);
    fields("_axisZ", _axisZ);
}

const std::vector<Vector3>& RowsUpBoundsMBArrangeChildren::GetChildrenPositions() {
    Prepare();
    const Vector3 cell = _manualSizeXZ ? Vector3(_sizeX, 0, _sizeZ) : firstSize();
    const Vector3 pitch = cell + _gap;
    // At least 1, because both numbers are used as divisors below.
    const int top = std::max(_top, 1);
    const int rows = std::max(_rows, 1);
    const int count = static_cast<int>(_bounds.size());

    // The column that the next item would go to counts, even while it is empty.
    const int columns = std::min(count / top + 1, rows);
    // Shifts the row back by half its span: 3 columns with a pitch of 2 start 2 before `_start.x`.
    const float firstX = _start.x - (_alignCenterX ? static_cast<float>(columns - 1) * pitch.x / 2 : 0);
    const float firstZ = _start.z + (_alignEdgeZ ? cell.z / 2 : 0);

    float y = 0;
    for (int i = 0; i < count; ++i) {
        const int column = i / top % rows;
        const int line = i / top / rows;
        if (i % top == 0) {
            y = _start.y;
        }
        _result.emplace_back(firstX + static_cast<float>(column) * pitch.x, y - _bounds[i].min().y,
                             _axisZ * (firstZ + static_cast<float>(line) * pitch.z));
        // Grows by each box's own height, so a pile may mix heights; the reset above starts a new
        // pile at the base.
        y += _bounds[i].size.y + _gap.y;
    }
    return _result;
}

}
