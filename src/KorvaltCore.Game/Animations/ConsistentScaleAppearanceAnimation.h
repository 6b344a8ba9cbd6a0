#pragma once

#include "KorvaltCore.Game/Module.h"
#include "Scene/SceneObject.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::Game {

/// Makes the items of a screen pop in, strictly one after another.
class ConsistentScaleAppearanceAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

    void StartValues() { SetScales(0); }
    void EndValues() { SetScales(1); }

    /// Appends the items' tweens. In reverse it adds nothing: the items leave with their screen.
    Sequence Do(Sequence sequence, bool reverse);
    Sequence Do(bool reverse) { return Do(Sequence::Create(), reverse); }

    /// Of each item, in seconds.
    float duration = 0.15f;
    Ease ease = Ease::OutQuad;
    std::vector<Ref<Transform>> items;

private:
    void SetScales(float scale);
};

/// Delays or skips the item that it sits on.
class ConsistentScaleAppearanceAnimationItem final : public Component {
public:
    void Describe(Fields& fields) override { fields("delayBeforeAppear", delayBeforeAppear); }

    float delayBeforeAppear = 0;
    Predicate doNotAppearIf;
};

}
