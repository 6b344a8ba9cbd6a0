/*
 * Arranges children by writing their pivots, from one start pivot and one spacing. Layout passes
 * go through Validate(), which jumps straight to the folded or unfolded pose, while Fold() and
 * Unfold() glide there by blending start and spacing. `_currStart` and `_currSpacing` hold the
 * pose applied last, from which the next glide departs. Glide, auto-fold delay and attraction
 * share one tween id, so starting one ends the others. Two helper components tie a button and the
 * children's input to the stack, and fit a frame's height to its content.
 */
#include "KorvaltCore.Game/Views/UI/Layouts/PivotStackLayout.h"

#include "UI/Button.h"
#include "UI/CanvasGroup.h"
#include "UI/Layout.h"
#include "UI/LayoutElement.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(PivotStackLayout);
CONTENT_TYPE(PivotStackLayoutControl);
CONTENT_TYPE(AdjustLayoutPreferredHeight);

void PivotStackLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("unfold", unfold);
    fields("pivots", pivots);
    fields("disableAnimationForAmount", disableAnimationForAmount);
    fields("unfoldStartPivot", unfoldStartPivot);
    fields("unfoldSpacing", unfoldSpacing);
    fields("unfoldDuration", unfoldDuration);
    fields("unfoldEase", unfoldEase);
    fields("foldStartPivot", foldStartPivot);
    fields("foldSpacing", foldSpacing);
    fields("foldDuration", foldDuration);
    fields("foldEase", foldEase);
    fields("autoFoldSec", autoFoldSec);
    fields("attractionWhenFolded", attractionWhenFolded);
    fields("attractionStep", attractionStep);
    fields("attractionDuration", attractionDuration);
    fields("attractionEase", attractionEase);
    fields("attractionInterval", attractionInterval);
    fields("attractionDelayStep", attractionDelayStep);
}

bool PivotStackLayout::isAnimationsDisabled() const {
    // With the default of 1, a stack of one child or none shows unfolded, and Fold() and Unfold()
    // return without effect.
    return disableAnimationForAmount >= static_cast<int>(rectChildren().size());
}

void PivotStackLayout::Awake() {
    LayoutGroup::Awake();
    Validate();
}

void PivotStackLayout::CalculateLayoutInput(int axis) {
    LayoutGroup::CalculateLayoutInput(axis);
    Validate();
}

void PivotStackLayout::SetLayout(int) {
    Validate();
}

void PivotStackLayout::Validate() {
    if (showsUnfolded()) {
        ApplyPivots(unfoldStartPivot, unfoldSpacing);
    } else {
        ApplyPivots(foldStartPivot, foldSpacing);
        // Kills whatever runs under the shared id, so a layout pass in the middle of a fold ends
        // the glide at the folded pose.
        RestartAttraction();
    }
    // Sent on each pass even if nothing changed, so listeners must bear repeats.
    onChange.Dispatch(showsUnfolded());
}

Vector2 PivotStackLayout::PivotOf(int index, Vector2 start, Vector2 spacing) const {
    const auto& children = rectChildren();
    // An axis that is not driven keeps the child's own pivot; an empty entry falls back to the
    // start.
    const Vector2 current = children[index] ? children[index]->pivot() : start;
    // Three children with start 0.5 and spacing 0.1 get 0.7, 0.6 and 0.5.
    const Vector2 wanted = start + spacing * static_cast<float>(static_cast<int>(children.size()) - 1 - index);
    return {Tools::HasFlag(pivots, Tools::Axis2D::X) ? wanted.x : current.x,
            Tools::HasFlag(pivots, Tools::Axis2D::Y) ? wanted.y : current.y};
}

void PivotStackLayout::ApplyPivots(Vector2 start, Vector2 spacing) {
    _currStart = start;
    _currSpacing = spacing;
    const auto& children = rectChildren();
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        if (children[i]) {
            children[i]->SetPivot(PivotOf(i, start, spacing));
        }
    }
}

void PivotStackLayout::RestartAttraction() {
    Tween::Kill(this);
    if (attractionWhenFolded && !showsUnfolded()) {
        PlayAttraction();
    }
}

void PivotStackLayout::PlayAttraction() {
    if (isAnimationsDisabled()) {
        return;
    }
    Tween::Kill(this);
    // The leading interval is part of the loop, so the stack rests before each round of nudges.
    Sequence sequence = Sequence::Create().Id(this).Link(this).Loops(-1).AppendInterval(attractionInterval);
    const auto& children = rectChildren();
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        RectTransform* child = children[i].get();
        if (!child) {
            continue;
        }
        // The nudges write to the children and leave `_currStart` alone, so an unfold begun in the
        // middle of one departs from the resting pose.
        const Vector2 to = PivotOf(i, _currStart + attractionStep, _currSpacing);
        // With the defaults the children set off at 1.5, 1.65 and 1.8 seconds, and the two yoyo
        // loops bring each one out and back in 0.4 seconds.
        sequence.Insert(attractionInterval + attractionDelayStep * static_cast<float>(i),
                        Tween::To(child, &RectTransform::pivot, &RectTransform::SetPivot, to, attractionDuration)
                            .Ease(attractionEase)
                            .Loops(2, LoopMode::Yoyo));
    }
}

Tween PivotStackLayout::AnimateTo(Vector2 start, Vector2 spacing, float duration, ::Ease ease) {
    Tween::Kill(this);
    // Copied because ApplyPivots() overwrites both members at each step, and the blend needs a
    // fixed origin.
    const Vector2 fromStart = _currStart;
    const Vector2 fromSpacing = _currSpacing;
    return Tween::Value(0, 1, duration,
                        {this,
                         [=, this](float t) {
                             // Unclamped, so an ease such as OutBack can carry the children past
                             // their goal before they settle.
                             ApplyPivots(Math::LerpUnclamped(fromStart, start, t),
                                         Math::LerpUnclamped(fromSpacing, spacing, t));
                         }})
        .Id(this)
        .Link(this)
        .Ease(ease);
}

void PivotStackLayout::Unfold(float duration) {
    if (isAnimationsDisabled()) {
        return;
    }
    // Set before the glide, so a layout pass during it already aims for the unfolded pose.
    unfold = true;
    Tween unfolding = AnimateTo(unfoldStartPivot, unfoldSpacing, duration, unfoldEase);
    if (autoFoldSec > 0) {
        // The wait begins when the glide ends. It carries the shared id too, so folding by hand
        // cancels it.
        unfolding.OnComplete(
            {this, [this] { Tween::DelayedCall(autoFoldSec, {this, [this] { Fold(); }}).Id(this).Link(this); }});
    }
    onChange.Dispatch(showsUnfolded());
}

void PivotStackLayout::Fold(float duration) {
    if (isAnimationsDisabled()) {
        return;
    }
    unfold = false;
    // Attraction waits for the glide to finish, since restarting it kills what runs under the same
    // id.
    AnimateTo(foldStartPivot, foldSpacing, duration, foldEase).OnComplete({this, &PivotStackLayout::RestartAttraction});
    onChange.Dispatch(showsUnfolded());
}

void PivotStackLayoutControl::Start() {
    _layout = GetComponent<PivotStackLayout>();
    // The layout may have signalled before this component subscribed, so the present state is
    // applied by hand.
    ApplyInputState(_layout->showsUnfolded());
    _layout->onChange.On(this, &PivotStackLayoutControl::ApplyInputState);
    GetComponent<Button>()->onClick.Add(this, &PivotStackLayoutControl::OnClick);
}

void PivotStackLayoutControl::ApplyInputState(bool unfolded) {
    for (const auto& child : sceneObject()->children()) {
        if (auto* group = child->GetComponent<CanvasGroup>()) {
            group->interactable = unfolded;
            group->blocksRaycasts = unfolded;
        }
    }
}

void PivotStackLayoutControl::OnClick() {
    if (_layout->unfold) {
        _layout->Fold();
    } else {
        _layout->Unfold();
    }
}

void AdjustLayoutPreferredHeight::Describe(Fields& fields) {
    UIComponent::Describe(fields);
    fields("content", content);
    fields("maxHeight", maxHeight);
}

void AdjustLayoutPreferredHeight::OnEnable() {
    // During a rebuild the request is put off by a zero-delay call rather than made from inside
    // that rebuild.
    if (Layout::IsRebuilding()) {
        Tween::DelayedCall(0, {this, [this] { Layout::MarkDirty(*sceneObject()); }});
    } else {
        Layout::MarkDirty(*sceneObject());
    }
}

void AdjustLayoutPreferredHeight::SetLayout(int) {
    if (!content) {
        return;
    }
    const auto* group = content->GetComponent<VerticalLayoutGroup>();
    const float spacing = group ? group->spacing() : 0;
    float height = 0;
    for (const auto& child : content->sceneObject()->children()) {
        if (const auto* rect = child->GetComponent<RectTransform>()) {
            height += spacing + rect->size().y;
            // With no spacing, children 50 high and a maximum of 120, the sum goes 50, 100, then
            // 150 is cut to 120 and the rest are not measured. A maximum of 0 gives height 0.
            if (height >= maxHeight) {
                height = maxHeight;
                break;
            }
        }
    }
    GetComponent<LayoutElement>()->SetPreferredHeight(height);
}

}
