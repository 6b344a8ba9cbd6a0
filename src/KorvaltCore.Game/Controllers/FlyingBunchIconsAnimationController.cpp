/*
 * Animates a burst of icons in two stages: all jump outwards at once to random points round their
 * start, then they leave one after another for the common end point. The model carries the icons,
 * ranges and end point in, and carries the progress events back out. No state is kept here between
 * bursts.
 */
#include "KorvaltCore.Game/Controllers/FlyingBunchIconsAnimationController.h"

#include "KorvaltCore.Game/Views/UI/FlyingBunchIconsAnimationArea.h"
#include "KorvaltCore.Plugins/Extensions/VectorExtensions.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::Game {

namespace {

constexpr float BurstSeconds = 0.1f;
constexpr float SecondsBetweenFlights = 0.01f;

}

void FlyingBunchIconsAnimationController::Animate(const FlyingBunchIconsAnimationModelPtr& model) {
    Tween lastMove;
    for (const auto& item : model->items) {
        const float distance = VectorExtensions::RandomXY(model->area->radiusMinMax());
        // A random angle and distance make a polar offset, so an icon may go any way round within
        // the plane of the canvas.
        const float angle = Random::Range(0.0f, 2 * Math::Pi);
        const Vector3 offset = distance * Vector3(std::cos(angle), std::sin(angle), 0);
        // In the canvas's own units, so that the burst looks the same on every screen.
        lastMove = Tween::LocalMove(item->transform(), item->transform()->localPosition() + offset, BurstSeconds);
    }
    // All the moves last equally long, so the last one started can stand for the whole burst. The
    // callback copies the model pointer, as the reference may be gone by then.
    lastMove.OnComplete({this, [this, model] { FlyToEnd(model); }});
}

void FlyingBunchIconsAnimationController::FlyToEnd(const FlyingBunchIconsAnimationModelPtr& model) {
    for (std::size_t i = 0; i < model->items.size(); ++i) {
        const auto arrive = [model, i] {
            model->DispatchChange(FlyingBunchIconsAnimationModel::ItemComplete);
            model->items[i]->Destroy();
            if (i + 1 == model->items.size()) {
                model->DispatchChange(FlyingBunchIconsAnimationModel::Complete);
            }
        };
        // The delay grows with the index: the first icon leaves at once, the tenth 0.09 s later.
        Tween::Move(model->items[i]->transform(), model->end, VectorExtensions::RandomXY(model->area->durationMinMax()))
            .Delay(static_cast<float>(i) * SecondsBetweenFlights)
            .OnComplete({this, arrive});
    }
}

}
