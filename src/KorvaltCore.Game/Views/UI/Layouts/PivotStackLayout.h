#pragma once

#include "KorvaltCore.Game/Module.h"
#include "KorvaltCore.Plugins/Enums.h"
#include "Tweening/Tween.h"
#include "UI/LayoutGroup.h"

namespace KorvaltCore::Game {

/// Stacks its children by their pivots: folded they overlap like a pile and nudge now and then to draw the eye,
/// unfolded they fan out, and after a while they fold again. Child i of n sits at start + spacing × (n − 1 − i) on
/// each driven axis, so the last child is at the start.
///
///     "PivotStackLayout": { "pivots": ["X"], "foldStartPivot": [0.5, 0.5], "foldSpacing": [0.1, 0] }
///     stack->Unfold();
class PivotStackLayout final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

    /// With this few children it always shows unfolded and never moves.
    bool isAnimationsDisabled() const;
    /// Whether it shows unfolded.
    bool showsUnfolded() const { return unfold || isAnimationsDisabled(); }

    void Unfold() { Unfold(unfoldDuration); }
    void Unfold(float duration);
    void Fold() { Fold(foldDuration); }
    void Fold(float duration);

    bool unfold = false;
    Tools::Axis2D pivots = Tools::Axis2D::X;
    int disableAnimationForAmount = 1;

    Vector2 unfoldStartPivot{0.5f};
    Vector2 unfoldSpacing{1, 0};
    float unfoldDuration = 0.5f;
    ::Ease unfoldEase = ::Ease::OutBack;

    Vector2 foldStartPivot{0.5f};
    Vector2 foldSpacing{0.1f, 0};
    float foldDuration = 0.35f;
    ::Ease foldEase = ::Ease::OutQuad;
    /// How long it stays unfolded; 0 or less keeps it open.
    float autoFoldSec = 3;

    bool attractionWhenFolded = true;
    Vector2 attractionStep{0.1f, 0};
    float attractionDuration = 0.2f;
    ::Ease attractionEase = ::Ease::Linear;
    float attractionInterval = 1.5f;
    float attractionDelayStep = 0.15f;

    /// Carries whether it shows unfolded.
    TheSignalBool onChange;

private:
    void Awake() override;
    void Start() override { RestartAttraction(); }

    void Validate();
    Vector2 PivotOf(int index, Vector2 start, Vector2 spacing) const;
    void ApplyPivots(Vector2 start, Vector2 spacing);
    void RestartAttraction();
    void PlayAttraction();
    Tween AnimateTo(Vector2 start, Vector2 spacing, float duration, ::Ease ease);

    Vector2 _currStart{0.5f};
    Vector2 _currSpacing;
};

/// Makes the button on its object fold and unfold the stack there; the stack's children with a canvas group take
/// touches only while it shows unfolded.
class PivotStackLayoutControl final : public Component {
private:
    void Start() override;
    void ApplyInputState(bool unfolded);
    void OnClick();

    Ref<PivotStackLayout> _layout;
};

/// Makes a scrolling list's frame as tall as the list's content, up to `maxHeight`.
class AdjustLayoutPreferredHeight final : public Implements<UIComponent, ILayoutController> {
public:
    void Describe(Fields& fields) override;
    void SetLayout(int axis) override;

    Ref<RectTransform> content;
    float maxHeight = 0;

private:
    void OnEnable() override;
};

}
