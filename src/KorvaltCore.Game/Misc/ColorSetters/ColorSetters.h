#pragma once

#include "KorvaltCore.Game/Core/CoreBehaviour.h"

class ParticleSystem;
class Renderer;

namespace KorvaltCore::Game {

/// Recolours something, from a palette of its own or with a given colour.
class ColorSetter : public Component {
public:
    void Describe(Fields& fields) override;

    /// Throws if the palette has no such colour.
    void SetColor(int index) { SetColor(_colors.at(index)); }
    virtual void SetColor(Color color) = 0;

private:
    std::vector<Color> _colors;
};

/// Recolours one material slot of some renderers, and leaves the shared material alone.
class MaterialPropertyBlockColorSetter final : public ColorSetter {
public:
    void Describe(Fields& fields) override;

    using ColorSetter::SetColor;
    void SetColor(Color color) override;

private:
    std::vector<Ref<Renderer>> _renderers;
    int _materialIndex = 0;
    std::string _materialPropertyNameId = "color";
};

/// Recolours the particles that some systems emit from now on.
class ParticleSystemMainColorSetter final : public ColorSetter {
public:
    void Describe(Fields& fields) override;

    using ColorSetter::SetColor;
    void SetColor(Color color) override;

private:
    std::vector<Ref<ParticleSystem>> _particleSystems;
};

/// Recolours through every setter on and below its object.
class ColorSetterController final : public InjCoreBehaviour {
public:
    void Describe(Fields& fields) override;

    const std::vector<Ref<ColorSetter>>& setters();
    /// Each setter takes that colour of its own palette.
    void SetColor(int index);
    void SetColor(Color color);

protected:
    void Start() override { Validate(); }
    void ValidateInternal(bool animate) override;

private:
    int _colorIndex = 0;
    std::optional<std::vector<Ref<ColorSetter>>> _settersCached;
};

}
