/*
 * Decides which virtual camera is live and works out its view. Enabling lists a camera, `Foremost`
 * chooses among those listed, and `CameraBrain` calls `Advance` on the winner; the others stand
 * still. Framing moves the camera's transform, while noise touches the returned view alone, so the
 * shaking does not build up from frame to frame.
 */
#include "Cameras/VirtualCamera.h"

#include "Core/App.h"
#include "Core/Fields.h"
#include "Core/Time.h"

CONTENT_TYPE(CameraFraming);
CONTENT_TYPE(CameraNoise);
CONTENT_TYPE(VirtualCamera);

namespace {

// The order settles ties: `max_element` returns the first of equal priorities, which is the camera
// enabled last.
struct EnabledCameras {
    std::vector<VirtualCamera*> newestFirst;
};

}

void CameraFraming::Describe(Fields& fields) {
    fields("cameraDistance", cameraDistance);
    fields("trackedOffset", trackedOffset);
    fields("damping", damping);
    fields("focusMin", focusMin);
    fields("focusMax", focusMax);
}

void CameraNoise::Describe(Fields& fields) {
    fields("amplitudeGain", amplitudeGain);
    fields("degrees", _degrees);
    fields("frequency", _frequency);
}

Quaternion CameraNoise::Sample(float time) const {
    // Waves whose rates share no rhythm read as noise.
    constexpr Vector3 SlowRates{1, 0.83f, 0.61f};
    constexpr Vector3 FastRates{1.73f, 2.09f, 1.37f};
    const float angle = 2 * Math::Pi * _frequency * time;
    // Weights of 2 and 1 over 3 keep the sum between -1 and 1, so at a gain of 1 no axis turns
    // beyond its `_degrees`.
    return Math::Euler((glm::sin(SlowRates * angle) * 2.0f + glm::sin(FastRates * angle)) / 3.0f * _degrees *
                       amplitudeGain);
}

void VirtualCamera::Describe(Fields& fields) {
    fields("priority", priority);
    fields("follow", follow);
    fields("fieldOfView", fieldOfView);
}

void VirtualCamera::OnEnable() {
    // The components are looked up here once; one added later is not noticed until the camera is
    // enabled again.
    _framing = framing();
    _noise = noise();
    previousStateIsValid = false;
    _isNewlyEnabled = true;
    auto& cameras = App::Get<EnabledCameras>().newestFirst;
    cameras.insert(cameras.begin(), this);
}

void VirtualCamera::OnDisable() {
    std::erase(App::Get<EnabledCameras>().newestFirst, this);
}

VirtualCamera* VirtualCamera::Foremost() {
    const auto& cameras = App::Get<EnabledCameras>().newestFirst;
    return cameras.empty() ? nullptr : *std::ranges::max_element(cameras, {}, &VirtualCamera::priority);
}

CameraView VirtualCamera::Advance(float seconds) {
    if (_framing && follow) {
        const Vector3 target =
            glm::clamp(follow->position() + _framing->trackedOffset, _framing->focusMin, _framing->focusMax);
        const bool lags = previousStateIsValid && _framed == follow && _framing->damping > 0;
        // The share of the gap that remains is exp(-seconds / damping): with both at 0.15, about
        // 37%. Two half steps leave as much as one whole step, so the lag does not depend on the
        // frame rate.
        _focus = lags ? Math::Lerp(target, _focus, std::exp(-seconds / _framing->damping)) : target;
        _framed = follow;
        transform()->SetPosition(_focus - transform()->forward() * _framing->cameraDistance);
    }
    previousStateIsValid = true;

    CameraView view{transform()->position(), transform()->rotation(), fieldOfView};
    if (_noise && _noise->amplitudeGain != 0) {
        view.rotation *= _noise->Sample(Time::time());
    }
    return view;
}
