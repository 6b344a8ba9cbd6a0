/*
 * Draws progress as a row of step views, each showing one step as not selected, selected or
 * passed. A display holds the step model and a switched-off sample view, while stepViews is filled
 * from outside after Construct. Modules on the display's object reach it through
 * stepProgressDisplay and work on the finished row in Validate, so Validate has to run again once
 * the views change.
 */
#include "KorvaltCore.Game/Views/UI/StepProgressDisplays.h"

#include "KorvaltCore.Game/Controllers/SeasonsController.h"
#include "Scene/SceneObject.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(SimpleStepView);
CONTENT_TYPE(SimpleOnOffStepView);
CONTENT_TYPE(LevelStepDisplay);
CONTENT_TYPE(BossSeasonStepProgressModule);
CONTENT_TYPE(SeasonsProgressDisplay);
CONTENT_TYPE(SeasonProgressDisplayWithSelector);

void SimpleStepView::Describe(Fields& fields) {
    fields("_imgSelected", _imgSelected);
    fields("_imgPassed", _imgPassed);
}

void SimpleStepView::SetNotSelected(bool) {
    _imgSelected->SetEnabled(false);
    _imgPassed->SetEnabled(false);
}

void SimpleStepView::SetSelected(bool) {
    _imgSelected->SetEnabled(true);
    _imgPassed->SetEnabled(false);
}

void SimpleStepView::SetPassed(bool) {
    _imgSelected->SetEnabled(false);
    _imgPassed->SetEnabled(true);
}

void SimpleOnOffStepView::Describe(Fields& fields) {
    fields("_imgOn", _imgOn);
    fields("_imgOff", _imgOff);
}

void SimpleOnOffStepView::SetNotSelected(bool) {
    Show(false);
}

void SimpleOnOffStepView::SetSelected(bool) {
    Show(false);
}

void SimpleOnOffStepView::SetPassed(bool) {
    Show(true);
}

void SimpleOnOffStepView::Show(bool on) {
    _imgOn->SetEnabled(on);
    _imgOff->SetEnabled(!on);
}

void StepProgressDisplay::Describe(Fields& fields) {
    CoreView::Describe(fields);
    fields("_stepViewSample", _stepViewSample);
}

void StepProgressDisplay::Construct(std::shared_ptr<StepModel> model) {
    // The sample is only a template for copies, so it must not appear in the row itself.
    _stepViewSample->sceneObject()->SetActive(false);
    _stepModel = std::move(model);
}

const std::vector<Ref<StepProgressDisplayModule>>& StepProgressDisplay::modules() {
    // The optional tells a search not yet made from one that found nothing, so a display without
    // modules is searched only once. Modules added after the first call are not picked up.
    if (!_modules) {
        _modules.emplace();
        for (auto* module : GetComponents<StepProgressDisplayModule>()) {
            _modules->emplace_back(module);
        }
    }
    return *_modules;
}

void SeasonProgressDisplayWithSelector::Describe(Fields& fields) {
    SeasonsProgressDisplay::Describe(fields);
    fields("_imgSelector", _imgSelector);
}

void SeasonProgressDisplayWithSelector::Construct(std::shared_ptr<StepModel> model) {
    // The base gets its own copy of the shared pointer; moving model here would leave the next
    // line with null.
    SeasonsProgressDisplay::Construct(model);
    model->step.Subscribe(this, &SeasonProgressDisplayWithSelector::MoveSelector);
}

void SeasonProgressDisplayWithSelector::MoveSelector(int step) {
    // With 5 views, steps 0 to 4 are accepted. A step of 5, a row not built yet or a view that is
    // gone leaves the selector where it was.
    if (step < 0 || step >= static_cast<int>(stepViews.size()) || !stepViews[step]) {
        return;
    }
    _imgSelector->transform()->SetParent(stepViews[step]->transform(), false);
    _imgSelector->transform()->SetLocalPosition({});
}

StepProgressDisplay* StepProgressDisplayModule::stepProgressDisplay() {
    if (!_stepProgressDisplay) {
        _stepProgressDisplay = GetComponent<StepProgressDisplay>();
    }
    return _stepProgressDisplay.get();
}

void BossSeasonStepProgressModule::Describe(Fields& fields) {
    fields("_bossPointerSample", _bossPointerSample);
}

void BossSeasonStepProgressModule::Inject(Injector& inject) {
    inject.Optional(seasonsController);
}

// Starts by destroying the earlier copies, so repeated calls do not pile up pointers. Without a
// sample, or without a last step view, the row ends up with no pointer.
void BossSeasonStepProgressModule::Validate() {
    for (RectTransform* pointer : _bossPointers) {
        if (pointer) {
            pointer->sceneObject()->Destroy();
        }
    }
    _bossPointers.clear();
    if (!_bossPointerSample) {
        return;
    }
    _bossPointerSample->sceneObject()->SetActive(false);
    const auto& steps = stepProgressDisplay()->stepViews;
    if (steps.empty() || !steps.back()) {
        return;
    }
    SceneObject* pointer = Instantiate(_bossPointerSample->sceneObject(), steps.back()->transform());
    pointer->transform()->SetLocalPosition({});
    pointer->SetActive(true);
    _bossPointers.emplace_back(pointer->GetComponent<RectTransform>());
}

}
