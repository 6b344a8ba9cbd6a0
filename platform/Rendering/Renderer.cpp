/*
 * Keeps what renderers have in common: their materials, their colour, a cached world box and their
 * place in the list that Graphics holds while they are enabled.
 */
#include "Rendering/Renderer.h"

#include "Rendering/Graphics.h"
#include "Scene/SceneObject.h"

void Renderer::Describe(Fields& fields) {
    fields("materials", _materials);
    fields("color", _color);
}

const Bounds& Renderer::bounds() const {
    // Only a live renderer hears of moves.
    if (!_boundsValid || _listIndex < 0 || HasShapeChanged()) {
        _bounds = CalculateBounds();
        _boundsValid = true;
        ++App::Get<Graphics>()._boundsUpdates;
    }
    return _bounds;
}

Material* Renderer::material(int slot) const {
    return slot >= 0 && slot < std::ssize(_materials) ? _materials[slot].get() : nullptr;
}

// A slot past the end lengthens the list, and the slots skipped on the way stay empty: slot 2 on
// an empty list makes three. A negative slot throws from `at`.
void Renderer::SetMaterial(Material* material, int slot) {
    if (slot >= std::ssize(_materials)) {
        _materials.resize(slot + 1);
    }
    _materials.at(slot) = material;
}

void Renderer::SetColorProperty(std::string_view property, Color value, int) {
    if (property == "color") {
        SetColor(value);
    } else {
        Log::Error("{} has no colour property \"{}\"", sceneObject()->path(), property);
    }
}

void Renderer::OnEnable() {
    // Moves made while it was disabled went unheard, so the old box cannot be kept.
    InvalidateBounds();
    WatchTransform(true);
    App::Get<Graphics>().Add(*this);
}

void Renderer::OnDisable() {
    WatchTransform(false);
    App::Get<Graphics>().Remove(*this);
}
