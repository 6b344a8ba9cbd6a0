#pragma once

#include "KorvaltCore.Game/Models/StepModel.h"
#include "KorvaltCore.Game/Views/CoreView.h"
#include "UI/Image.h"
#include "UI/RectTransform.h"

namespace KorvaltCore::Game {

class SeasonsController;
class StepProgressDisplayModule;

/// One step of a step progress display: behind, at or ahead of the current step.
class StepView : public Component {
public:
    virtual void SetNotSelected(bool animate) = 0;
    virtual void SetSelected(bool animate) = 0;
    virtual void SetPassed(bool animate) = 0;
    virtual void SetConnectedToNext(bool value) = 0;
};

/// Marks the current step and the passed ones with an image each.
class SimpleStepView final : public StepView {
public:
    void Describe(Fields& fields) override;

    void SetNotSelected(bool animate) override;
    void SetSelected(bool animate) override;
    void SetPassed(bool animate) override;
    void SetConnectedToNext(bool) override {}

private:
    Ref<Image> _imgSelected;
    Ref<Image> _imgPassed;
};

/// Lit once passed, unlit otherwise; the current step looks like one ahead.
class SimpleOnOffStepView final : public StepView {
public:
    void Describe(Fields& fields) override;

    void SetNotSelected(bool animate) override;
    void SetSelected(bool animate) override;
    void SetPassed(bool animate) override;
    void SetConnectedToNext(bool) override {}

private:
    void Show(bool on);

    Ref<Image> _imgOn;
    Ref<Image> _imgOff;
};

/// A row of step views for a `StepModel`, which a `StepProgressDisplayBuilder` copies from the sample.
class StepProgressDisplay : public CoreView {
public:
    void Describe(Fields& fields) override;

    /// Called by presenters once the model is known; the builder makes the views afterwards.
    virtual void Construct(std::shared_ptr<StepModel> model);
    using CoreView::Construct;

    StepView* stepViewSample() const { return _stepViewSample.get(); }
    std::vector<Ref<StepView>> stepViews;
    StepModel* stepModel() const { return _stepModel.get(); }
    /// The modules on the display's own object.
    const std::vector<Ref<StepProgressDisplayModule>>& modules();

private:
    Ref<StepView> _stepViewSample;
    std::shared_ptr<StepModel> _stepModel;
    std::optional<std::vector<Ref<StepProgressDisplayModule>>> _modules;
};

/// The steps of the current level.
class LevelStepDisplay final : public StepProgressDisplay {};

/// The levels of the current season.
class SeasonsProgressDisplay : public StepProgressDisplay {};

/// A seasons display whose selector image sits on the current step.
class SeasonProgressDisplayWithSelector final : public SeasonsProgressDisplay {
public:
    void Describe(Fields& fields) override;
    void Construct(std::shared_ptr<StepModel> model) override;
    using SeasonsProgressDisplay::Construct;

private:
    void MoveSelector(int step);

    Ref<Image> _imgSelector;
};

/// An add-on to the display on its object, brought up to date after every rebuild.
class StepProgressDisplayModule : public Component {
public:
    virtual void Validate() = 0;

protected:
    StepProgressDisplay* stepProgressDisplay();

private:
    Ref<StepProgressDisplay> _stepProgressDisplay;
};

/// Marks the season's last level, its boss, with a copy of the pointer sample over the last step.
class BossSeasonStepProgressModule final : public StepProgressDisplayModule, public Injectable {
public:
    void Describe(Fields& fields) override;
    /// The seasons service is there only while seasons are on.
    void Inject(Injector& inject) override;
    void Validate() override;

    const std::vector<Ref<RectTransform>>& bossPointers() const { return _bossPointers; }

private:
    Ref<RectTransform> _bossPointerSample;
    Ref<SeasonsController> seasonsController;
    std::vector<Ref<RectTransform>> _bossPointers;
};

}
