/*
 * Moves a light position round the list of images and sets each one's alpha by its distance from
 * it.
 */
#include "KorvaltCore.Game/Tiny/Spinner.h"

#include "Core/Fields.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(Spinner);

void Spinner::Describe(Fields& fields) {
    TinyBehaviourUpdate::Describe(fields);
    fields("parts", parts);
    fields("minAlpha", minAlpha);
    fields("duration", duration);
    fields("d", d);
    fields.Require(duration > 0 && d > 0, "duration and d must be above 0");
}

void Spinner::UpdateSelf(float dt) {
    const auto count = static_cast<float>(parts.size());
    _tick = Math::Repeat(_tick + count / duration * dt, count);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Past the last image the light also nears image 0 from behind. With 4 parts and a _tick
        // of 3.5 it counts as -0.5 there, so at d = 1 images 3 and 0 both get 0.5.
        const float light = i == 0 && _tick >= count - 1 ? _tick - count : _tick;
        const float alpha = std::max(1 - std::abs(light - static_cast<float>(i)) / d, minAlpha);
        parts[i]->color.a = alpha;
    }
}

}
