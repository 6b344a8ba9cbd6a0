/*
 * Pushes a colour to renderers or particle systems through one shared interface. The controller
 * gathers the setters once and hands each either a palette index or a finished colour. The index
 * is remembered and reapplied on validation; a direct colour is not.
 */
#include "KorvaltCore.Game/Misc/ColorSetters/ColorSetters.h"

#include "Rendering/ParticleSystem.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(MaterialPropertyBlockColorSetter);
CONTENT_TYPE(ParticleSystemMainColorSetter);
CONTENT_TYPE(ColorSetterController);

void ColorSetter::Describe(Fields& fields) {
    fields("_colors", _colors);
}

void MaterialPropertyBlockColorSetter::Describe(Fields& fields) {
    ColorSetter::Describe(fields);
    fields("_renderers", _renderers);
    fields("_materialIndex", _materialIndex);
    fields("_materialPropertyNameId", _materialPropertyNameId);
}

void MaterialPropertyBlockColorSetter::SetColor(Color color) {
    for (const auto& renderer : _renderers) {
        // The same slot index goes to every renderer, so all of them must have that slot.
        renderer->SetColorProperty(_materialPropertyNameId, color, _materialIndex);
    }
}

void ParticleSystemMainColorSetter::Describe(Fields& fields) {
    ColorSetter::Describe(fields);
    fields("_particleSystems", _particleSystems);
}

void ParticleSystemMainColorSetter::SetColor(Color color) {
    for (const auto& system : _particleSystems) {
        // The start colour is set before the restart, so the first particles emitted after Play
        // already have it. A system that was idle is playing afterwards.
        system->startColor = color;
        system->Stop();
        system->Play();
    }
}

void ColorSetterController::Describe(Fields& fields) {
    fields("_colorIndex", _colorIndex);
}

const std::vector<Ref<ColorSetter>>& ColorSetterController::setters() {
    // Gathered once, inactive objects included. Setters added later are not picked up.
    if (!_settersCached) {
        _settersCached = ToRefs(GetComponentsInChildren<ColorSetter>(true));
    }
    return *_settersCached;
}

void ColorSetterController::SetColor(int index) {
    _colorIndex = index;
    // Applies the new index by the same route as Start does the authored one.
    Validate();
}

// Leaves _colorIndex as it was, so the next validation brings the palette colour back.
void ColorSetterController::SetColor(Color color) {
    for (const auto& setter : setters()) {
        setter->SetColor(color);
    }
}

void ColorSetterController::ValidateInternal(bool) {
    for (const auto& setter : setters()) {
        // Every palette must reach this index. One that is too short throws, and the setters after
        // it keep their old colour.
        setter->SetColor(_colorIndex);
    }
}

}
