#pragma once

#include "KorvaltCore.Game/Tiny/TinyBehaviour.h"

namespace KorvaltCore::Game {

/// Sets its children on a horizontal circle.
class CircleArrangeChildren final : public TinyBehaviourArrange {
public:
    /// `Out` children face the centre, as seen from outside; `In` children face away from it.
    enum class Align { None, Out, In };

    void Describe(Fields& fields) override;

private:
    void ValidateInternal(bool animate) override;

    float _radius = 0;
    float _angleOffset = 0;
    Vector3 _offset;
    Align _align = Align::None;
    bool _reverse = false;
    Vector3 _offsetJiggle;
    Vector3 _anglesJiggle;
    bool _equalStep = true;
    float _step = 0;
};

/// Sets its children on a horizontal grid, row by row; those that do not fit stay where they are.
class GridArrangeChildren final : public TinyBehaviourArrange {
public:
    void Describe(Fields& fields) override;

private:
    void ValidateInternal(bool animate) override;

    Vector3 _start;
    float _gapH = 0;
    float _gapV = 0;
    int _cols = 0;
    int _rows = 0;
};

/// Sets its children along a line, which may wave.
class LineArrangeChildren final : public TinyBehaviourArrange {
public:
    void Describe(Fields& fields) override;

private:
    void ValidateInternal(bool animate) override;

    Vector3 _start;
    Vector3 _axis;
    float _gap = 0;
    float _gapOffsetPerStep = 0;
    Vector3 _waveAxis;
    float _waveFrequency = 1;
    float _waveOffset = 0;
};

/// Scatters its children about the poses that they had when it first saw them.
class RandomTrsOffsetForChildren final : public TinyBehaviourArrange {
public:
    struct CachedTRS {
        Ref<Transform> child;
        Vector3 position;
        Vector3 angles;
        Vector3 scale;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    /// Puts the children back, and forgets them.
    void Reset();

private:
    void ValidateInternal(bool animate) override;
    CachedTRS OriginalOf(Transform* child);
    Vector3 RandomScaleOffset() const;

    bool _randomPosition = false;
    Vector3 _minPositionOffset;
    Vector3 _maxPositionOffset;
    bool _randomAngles = false;
    Vector3 _minAnglesOffset;
    Vector3 _maxAnglesOffset;
    bool _randomScale = false;
    bool _uniform = false;
    Vector3 _minScaleOffset;
    Vector3 _maxScaleOffset;
    float _minScaleOffsetUniform = 0;
    float _maxScaleOffsetUniform = 0;
    std::vector<CachedTRS> _cached;
};

}
