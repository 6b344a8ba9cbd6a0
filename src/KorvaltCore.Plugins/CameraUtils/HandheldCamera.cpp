/*
 * Remembers the camera's resting height and roll at the start, then eases both each frame towards
 * that rest plus an offset. The offset comes from a progress value that swings while there is
 * steering input and drops to 0 without it, which brings the camera back to rest.
 */
#include "KorvaltCore.Plugins/CameraUtils/HandheldCamera.h"

#include "Core/Fields.h"
#include "Core/Time.h"
#include "Input/Input.h"

namespace KorvaltCore::Tools {

CONTENT_TYPE(HandheldCamera);

void HandheldCamera::Describe(Fields& fields) {
    fields("targetTime", targetTime);
    fields("Smooth", Smooth);
    fields("AmplitudeHeight", AmplitudeHeight);
    fields("AmplitudeRot", AmplitudeRot);
}

void HandheldCamera::Start() {
    DefCamPos = transform()->localPosition().y;
    DefCamRot = transform()->localEulerAngles().z;
}

float HandheldCamera::NextProgress() {
    // Resetting the direction too makes the next bob start from the middle and head for the
    // positive side.
    if (Input::Get().axes() == Vector2()) {
        Progress = 0;
        PassedStep = 1;
        return 0;
    }
    // With targetTime 0.2 and frames of 0.02 s this moves by 0.1 a frame, so ten frames lead from
    // the middle to the top.
    Progress += Time::deltaTime() / targetTime * PassedStep;
    if (std::abs(Progress) >= 1) {
        PassedStep = -PassedStep;
    }
    return Progress;
}

void HandheldCamera::Update() {
    float progress = NextProgress();
    // The share of the remaining way covered in this frame, such as 0.02 * 10 = 0.2. The clamp
    // keeps a long frame from overshooting the target.
    const float t = Math::Clamp01(Time::deltaTime() * Smooth);
    Transform* self = transform();
    const Vector3 position = self->localPosition();
    self->SetLocalPosition(Math::Lerp(position, {position.x, DefCamPos + progress * AmplitudeHeight, position.z}, t));

    // Sideways alone it only bobs: a roll would read as leaning into a turn that is not there.
    if (const Vector2 axes = Input::Get().axes(); std::abs(axes.x) == 1 && axes.y == 0) {
        progress = 0;
    }
    const Vector3 angles = self->localEulerAngles();
    self->SetLocalEulerAngles({angles.x, angles.y, Math::LerpAngle(angles.z, progress * AmplitudeRot + DefCamRot, t)});
}

}
