#pragma once

#include "KorvaltCore.Game/Controllers/VfxStack.h"
#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "KorvaltCore.IdleArcade/LevelItems/Animations/AnimationItem.h"
#include "Scene/Component.h"
#include "Scene/Transform.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::IdleArcade {

class InteractorCharactersCollection;
class UnitView;

class WorkSectionAppearAnimationItem;

/// The part of a unit that shows once it is paid.
class WorkSection : public Component {
public:
    WorkSectionAppearAnimationItem* appearAnimationItem() const;
    UnitView* unitView() const;

private:
    CachedComponent<WorkSectionAppearAnimationItem> _appearAnimationItemCached{this};
    mutable Ref<UnitView> _unitViewCached;
};

/// How the work section on its object appears when it is bought.
class WorkSectionAppearAnimationItem : public AnimationItem {
public:
    WorkSection* workSection() const { return _workSectionCached.value(); }

private:
    CachedComponent<WorkSection> _workSectionCached{this};
};

/// Confetti, the character steps aside if the pay section asks for it, and the section swells up.
class ConfettiAndScaleUpWorkSectionAppearAnimationItem : public WorkSectionAppearAnimationItem {
public:
    void Inject(Injector& inject) override;

protected:
    void PlayInternal(Sequence sequence) override;
    void StopInternal() override {}

private:
    void MoveCharacterAside(const Transform* point);

    Ref<VfxStack> vfxStack;
    Ref<InteractorCharactersCollection> interactorCharactersCollection;
};

/// Confetti, and the items swell up one after another.
class SequentialItemScaleWorkSectionAppearAnimationItem final : public WorkSectionAppearAnimationItem {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;

private:
    void PlayInternal(Sequence sequence) override;
    void StopInternal() override {}

    Ref<VfxStack> vfxStack;

    std::vector<Ref<Transform>> _items;
    Ref<Transform> _confettiSpawnPoint;
};

}
