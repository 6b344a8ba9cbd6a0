#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/Views/UI/StepProgressDisplays.h"
#include "Scene/SceneObject.h"

namespace KorvaltCore::Game {

/// Lays out a step display's row anew from its model: one copy of the sample a step, each told whether it is behind,
/// at or ahead of the current step, and then the display's modules.
///
///     builder->Build(seasonsDisplay);
template <class T>
    requires std::is_base_of_v<StepProgressDisplay, T>
class StepProgressDisplayBuilder : public CoreController {
public:
    virtual void Build(T& display) { ValidateTotal(display); }

    virtual void ValidateTotal(T& display) {
        for (const auto& view : display.stepViews) {
            if (view) {
                view->sceneObject()->Destroy();
            }
        }
        display.stepViews.clear();
        StepView* sample = display.stepViewSample();
        for (int i = 0; i < display.stepModel()->total.value(); ++i) {
            display.stepViews.emplace_back(Instantiate(sample, sample->transform()->parent()));
        }
        ValidateSteps(display);
        for (const auto& module : display.modules()) {
            module->Validate();
        }
    }

    virtual void ValidateSteps(T& display) {
        for (std::size_t i = 0; i < display.stepViews.size(); ++i) {
            ValidateStep(*display.stepViews[i], *display.stepModel(), static_cast<int>(i));
        }
    }

    virtual void ValidateStep(StepView& view, const StepModel& model, int index) {
        view.sceneObject()->SetActive(true);
        const int step = model.step.value();
        if (index < step) {
            view.SetPassed(true);
        } else if (index == step) {
            view.SetSelected(true);
        } else {
            view.SetNotSelected(true);
        }
        view.SetConnectedToNext(index < model.total.value() - 1);
    }
};

}
