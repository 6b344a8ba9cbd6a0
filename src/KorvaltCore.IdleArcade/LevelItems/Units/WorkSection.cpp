/*
 * Builds the animations with which a bought section appears. Each `PlayInternal` sets the starting
 * state at once and adds the timed steps to the sequence it is given. One variant grows the whole
 * section and keeps its interact items off meanwhile, moving the main character away if the pay
 * section asks for it; the other grows listed items in an overlapping row. Both begin with
 * confetti.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Units/WorkSection.h"

#include "KorvaltCore.IdleArcade/Controllers/SceneContext/InteractorCharactersCollection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/MainCharacterView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Interaction/InteractItem.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Units/UnitView.h"
#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"
#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"
#include "Tweening/Ease.h"

namespace KorvaltCore::IdleArcade {

namespace {

constexpr float BeforeStepAsideSeconds = 0.15f;
constexpr float StepAsideSeconds = 0.5f;
constexpr float BeforeGrowSeconds = 0.1f;
constexpr float GrowSeconds = 0.5f;
constexpr float ItemStagger = 0.1f;

Callback<> Confetti(VfxStack* vfxStack, Ref<Transform> point) {
    // The point's position is read when the callback runs, not when the sequence is built.
    return {vfxStack,
            [vfxStack, point] { vfxStack->Spawn(IdleArcadeSettings::def()->confettiVfxId, point->position()); }};
}

}

WorkSectionAppearAnimationItem* WorkSection::appearAnimationItem() const {
    return _appearAnimationItemCached.value();
}

UnitView* WorkSection::unitView() const {
    // Only a found unit is kept; until then each call searches the parents again.
    if (!_unitViewCached) {
        _unitViewCached = GetComponentInParent<UnitView>();
    }
    return _unitViewCached;
}

void ConfettiAndScaleUpWorkSectionAppearAnimationItem::Inject(Injector& inject) {
    inject(vfxStack);
    inject(interactorCharactersCollection);
}

void ConfettiAndScaleUpWorkSectionAppearAnimationItem::PlayInternal(Sequence sequence) {
    transform()->SetLocalScale(0);
    auto items = ToRefs(GetComponentsInChildren<InteractItem>());
    // Items that were already disabled are dropped from the list, otherwise the last step would
    // enable them too.
    std::erase_if(items, [](const InteractItem* item) { return !item->enabled(); });
    for (InteractItem* item : items) {
        item->SetEnabled(false);
    }

    const Ref unit = Ref(workSection())->unitView();
    sequence.AppendCallback(Confetti(vfxStack, unit->transform()));
    // A unit may have no pay section; the character then stays where it is.
    if (const UnitPaySection* section = unit->paySection(); section && section->IsMoveCharacterAtPayed()) {
        // The sequence doesn't wait for the walk. With this branch the section turns active at
        // 0.15 s and grows from 0.25 s to 0.75 s, while the character moves from 0.15 s to 0.65 s.
        // Without it, growth runs from 0.1 s to 0.6 s.
        sequence.AppendInterval(BeforeStepAsideSeconds)
            .AppendCallback(
                {this, [this, point = Ref(section->characterAtPayedPoint())] { MoveCharacterAside(&*point); }});
    }
    // The object is activated at scale 0, so nothing pops up before the growth begins.
    sequence.AppendCallback({this, [this] { sceneObject()->SetActive(true); }})
        .AppendInterval(BeforeGrowSeconds)
        .Append(Tween::Scale(transform(), 1.0f, GrowSeconds).Ease(Ease::OutBack))
        .AppendCallback({this, [items] {
                             // Interactions return only after the section has reached full size.
                             for (const auto& item : items) {
                                 item->SetEnabled(true);
                             }
                         }});
}

void ConfettiAndScaleUpWorkSectionAppearAnimationItem::MoveCharacterAside(const Transform* point) {
    const Ref player = interactorCharactersCollection->mainCharacterModel();
    // The character can't interact while it is being moved. The block is keyed by this animation,
    // and the same key must lift it.
    player->BlockInteractions(this);
    // The callback holds the player and a ready-made key instead of `this`, so lifting the block
    // doesn't need to reach the animation.
    player->view->MoveToStandOnPointAndLookInItsDirection(point, StepAsideSeconds, Ease::OutBack)
        .OnComplete({player, [player, key = BlockerKey(this)] { player->UnblockInteractions(key); }});
}

void SequentialItemScaleWorkSectionAppearAnimationItem::PlayInternal(Sequence sequence) {
    sequence.AppendCallback(Confetti(vfxStack, _confettiSpawnPoint));
    for (std::size_t i = 0; i < _items.size(); ++i) {
        // All items shrink to 0 right away, so those still waiting for their turn stay hidden.
        _items[i]->SetLocalScale(0);
        // `Insert` takes a time from the sequence's start, so the tweens overlap instead of
        // queueing. Items 0, 1 and 2 start at 0, 0.1 and 0.2 s and end at 0.5, 0.6 and 0.7 s.
        sequence.Insert(static_cast<float>(i) * ItemStagger,
                        Tween::Scale(_items[i], 1.0f, GrowSeconds).Ease(Ease::OutBack));
    }
}
CONTENT_TYPE(WorkSection);
CONTENT_TYPE(ConfettiAndScaleUpWorkSectionAppearAnimationItem);
CONTENT_TYPE(SequentialItemScaleWorkSectionAppearAnimationItem);

void SequentialItemScaleWorkSectionAppearAnimationItem::Describe(Fields& fields) {
    WorkSectionAppearAnimationItem::Describe(fields);
    fields("_items", _items);
    fields("_confettiSpawnPoint", _confettiSpawnPoint);
}

void SequentialItemScaleWorkSectionAppearAnimationItem::Inject(Injector& inject) {
    WorkSectionAppearAnimationItem::Inject(inject);
    inject(vfxStack);
}

}
