/*
 * Keeps a list of requested distances and tweens the main camera's framing to the largest, or to
 * the distance found in Initialize once the list is empty. Initialize has to run before any
 * request, as it fetches the framing.
 */
#include "KorvaltCore.Game/Controllers/VCamControllers/MainVCamDistanceController.h"

#include "Tweening/Tween.h"

namespace KorvaltCore::Game {

namespace {

constexpr float EaseSeconds = 4;
constexpr float DistanceTolerance = 0.01f;

}

void MainVCamDistanceController::Initialize() {
    _framing = Ref(virtualCameraController->main())->framing();
    defaultDistance = _framing->cameraDistance;
}

void MainVCamDistanceController::RequestDistance(float value) {
    _requestedDistances.push_back(value);
    ApplyLargestRequest();
}

void MainVCamDistanceController::RemoveRequestedDistance(float distance) {
    // Found by exact float equality, so pass the very value that was requested. With requests 8,
    // 12 and 12, removing 12 leaves 8 and 12, and the target stays 12.
    if (const auto request = std::ranges::find(_requestedDistances, distance); request != _requestedDistances.end()) {
        _requestedDistances.erase(request);
    }
    if (_requestedDistances.empty()) {
        SetDistance(defaultDistance);
    } else {
        ApplyLargestRequest();
    }
}

void MainVCamDistanceController::SetDistance(float value) {
    Tween::Kill(this);
    Tween::To(_framing, &CameraFraming::cameraDistance, value, EaseSeconds).Id(this);
}

// The list must not be empty, since the maximum of an empty range is undefined.
void MainVCamDistanceController::ApplyLargestRequest() {
    const float largest = std::ranges::max(_requestedDistances);
    if (std::abs(largest - _framing->cameraDistance) < DistanceTolerance) {
        Tween::Kill(this); // the camera may be just setting off for somewhere else
    } else {
        SetDistance(largest);
    }
}

}
