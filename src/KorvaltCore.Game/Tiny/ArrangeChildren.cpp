/*
 * Places the direct children of a transform by formula whenever the component is validated. The
 * circle, grid and line work from a child's index and the fields alone, so sibling order decides
 * who goes where, and a new pass overwrites the positions of the last. The random scatter instead
 * starts from poses recorded in `_cached`, which `ValidateInternal` fills through `OriginalOf` and
 * `Reset` plays back and empties.
 */
#include "KorvaltCore.Game/Tiny/ArrangeChildren.h"

#include "Core/Fields.h"
#include "Core/Random.h"
#include "KorvaltCore.Plugins/Utils/ArrangeUtils.h"
#include "KorvaltCore.Plugins/Utils/VectorUtils.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(CircleArrangeChildren);
CONTENT_TYPE(GridArrangeChildren);
CONTENT_TYPE(LineArrangeChildren);
CONTENT_TYPE(RandomTrsOffsetForChildren);

void CircleArrangeChildren::Describe(Fields& fields) {
    TinyBehaviourArrange::Describe(fields);
    fields("_radius", _radius);
    fields("_angleOffset", _angleOffset);
    fields("_offset", _offset);
    fields("_align", _align);
    fields("_reverse", _reverse);
    fields("_offsetJiggle", _offsetJiggle);
    fields("_anglesJiggle", _anglesJiggle);
    fields("_equalStep", _equalStep);
    fields("_step", _step);
}

void CircleArrangeChildren::ValidateInternal(bool) {
    const int count = transform()->childCount();
    // An equal step shares out the full turn, so 4 children stand 90 degrees apart, and `_reverse`
    // has a say only over the manual `_step`. The `max` keeps the division defined when there are
    // no children.
    const float step = _equalStep ? 360.0f / static_cast<float>(std::max(count, 1)) : _reverse ? -_step : _step;
    for (int i = 0; i < count; ++i) {
        Transform* child = transform()->GetChild(i);
        const float angle = (_angleOffset + step * static_cast<float>(i)) * Math::Deg2Rad;
        // Angle 0 lies on +z and grows towards +x: with radius 2, no offsets and 4 children, they
        // land at (0, 0, 2), (2, 0, 0), (0, 0, -2) and (-2, 0, 0).
        child->SetLocalPosition(_offset + _radius * Vector3(std::sin(angle), 0, std::cos(angle)));

        // Taken before the jiggle below, so a child's facing follows its exact place on the circle
        // and not its shifted one.
        const Vector3 outwards = child->position() - transform()->position();
        child->SetLocalRotation(_align == Align::None ? Quaternion()
                                                      : Math::LookRotation(_align == Align::In ? outwards : -outwards));

        // Jiggle is drawn afresh on each pass. It does not pile up, because position and rotation
        // were both set from scratch just above.
        if (_offsetJiggle != Vectors::Zero) {
            child->SetLocalPosition(child->localPosition() + Tools::VectorUtils::Random(-_offsetJiggle, _offsetJiggle));
        }
        if (_anglesJiggle != Vectors::Zero) {
            child->SetLocalEulerAngles(child->localEulerAngles() +
                                       Tools::VectorUtils::Random(-_anglesJiggle, _anglesJiggle));
        }
    }
}

void GridArrangeChildren::Describe(Fields& fields) {
    TinyBehaviourArrange::Describe(fields);
    fields("_start", _start);
    fields("_gapH", _gapH);
    fields("_gapV", _gapV);
    fields("_cols", _cols);
    fields("_rows", _rows);
}

void GridArrangeChildren::ValidateInternal(bool) {
    // The test on `_cols` comes first because it guards the divisions by it. With 3 columns and 2
    // rows, children 0 to 5 are placed, and child 6 gives row 2 and ends the loop.
    for (int i = 0; _cols > 0 && i < transform()->childCount() && i / _cols < _rows; ++i) {
        // Integer division and remainder give the cell: with 3 columns, child 4 goes to column 1
        // of row 1, one `_gapH` and one `_gapV` from the start.
        const Vector3 cell(i % _cols, 0, i / _cols);
        transform()->GetChild(i)->SetLocalPosition(_start + cell * Vector3(_gapH, 0, _gapV));
    }
}

void LineArrangeChildren::Describe(Fields& fields) {
    TinyBehaviourArrange::Describe(fields);
    fields("_start", _start);
    fields("_axis", _axis);
    fields("_gap", _gap);
    fields("_gapOffsetPerStep", _gapOffsetPerStep);
    fields("_waveAxis", _waveAxis);
    fields("_waveFrequency", _waveFrequency);
    fields("_waveOffset", _waveOffset);
}

void LineArrangeChildren::ValidateInternal(bool) {
    using namespace Tools::ArrangeUtils;
    for (int i = 0; i < transform()->childCount(); ++i) {
        // The wave is a displacement added to the point on the line; both are worked out from the
        // child's index, so neither depends on where the child stood before.
        transform()->GetChild(i)->SetLocalPosition(LineChildArrange(i, _start, _axis, _gap, _gapOffsetPerStep) +
                                                   WaveChildArrange(i, _waveAxis, _waveFrequency, _waveOffset));
    }
}

void RandomTrsOffsetForChildren::Describe(Fields& fields) {
    TinyBehaviourArrange::Describe(fields);
    fields("_randomPosition", _randomPosition);
    fields("_minPositionOffset", _minPositionOffset);
    fields("_maxPositionOffset", _maxPositionOffset);
    fields("_randomAngles", _randomAngles);
    fields("_minAnglesOffset", _minAnglesOffset);
    fields("_maxAnglesOffset", _maxAnglesOffset);
    fields("_randomScale", _randomScale);
    fields("_uniform", _uniform);
    fields("_minScaleOffset", _minScaleOffset);
    fields("_maxScaleOffset", _maxScaleOffset);
    fields("_minScaleOffsetUniform", _minScaleOffsetUniform);
    fields("_maxScaleOffsetUniform", _maxScaleOffsetUniform);
    fields("_cached", _cached);
    fields.Offer("Reset", [this] { Reset(); });
}

void RandomTrsOffsetForChildren::CachedTRS::Describe(Fields& fields) {
    fields("child", child);
    fields("position", position);
    fields("angles", angles);
    fields("scale", scale);
}

void RandomTrsOffsetForChildren::ValidateInternal(bool) {
    for (Transform* child : transform()->children()) {
        // Must come before the writes below, since a child seen for the first time has its present
        // pose recorded here. Offsets are added to that record and not to the current pose, so
        // repeated passes do not drift.
        const CachedTRS original = OriginalOf(child);
        // A part that is switched off is not written at all, so it keeps the offset of an earlier
        // pass until `Reset`.
        if (_randomPosition) {
            child->SetLocalPosition(original.position +
                                    Tools::VectorUtils::Random(_minPositionOffset, _maxPositionOffset));
        }
        if (_randomAngles) {
            child->SetLocalEulerAngles(original.angles +
                                       Tools::VectorUtils::Random(_minAnglesOffset, _maxAnglesOffset));
        }
        if (_randomScale) {
            child->SetLocalScale(original.scale + RandomScaleOffset());
        }
    }
}

// Finds the child's record by a linear search, or adds one. It returns a copy, which stays valid
// when `_cached` grows and moves its elements.
RandomTrsOffsetForChildren::CachedTRS RandomTrsOffsetForChildren::OriginalOf(Transform* child) {
    for (const CachedTRS& cached : _cached) {
        if (cached.child == child) {
            return cached;
        }
    }
    return _cached.emplace_back(child, child->localPosition(), child->localEulerAngles(), child->localScale());
}

Vector3 RandomTrsOffsetForChildren::RandomScaleOffset() const {
    // The uniform case draws one number and uses it for all three axes; the other draws from a
    // range for each axis.
    return _uniform ? Vector3(Random::Range(_minScaleOffsetUniform, _maxScaleOffsetUniform))
                    : Tools::VectorUtils::Random(_minScaleOffset, _maxScaleOffset);
}

void RandomTrsOffsetForChildren::Reset() {
    // The exchange empties `_cached` before the poses are restored, so the next validation records
    // the children anew, with any changes made to them since.
    for (const CachedTRS& cached : std::exchange(_cached, {})) {
        // A record can outlast its child, so an empty reference is skipped.
        if (cached.child) {
            cached.child->SetLocalPosition(cached.position);
            cached.child->SetLocalEulerAngles(cached.angles);
            cached.child->SetLocalScale(cached.scale);
        }
    }
}

}
