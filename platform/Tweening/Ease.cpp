#include "Tweening/Ease.h"

#include "Core/Math.h"

#include <array>
#include <cmath>

namespace {

constexpr float BackOvershoot = 1.70158f; // a tenth of the way
constexpr float ElasticPeriod = 0.3f;

float Bounce(float t) {
    // Four arcs of one parabola, each a quarter as high as the one before.
    constexpr float Span = 2.75f;
    const float x = (1 - t) * Span;
    const auto arc = [x](float centre, float halfWidth) { return halfWidth * halfWidth - (x - centre) * (x - centre); };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

/// The "In" curve of each family, in the order of the enumeration. The other two forms are its mirror images.
constexpr std::array<float (*)(float), 10> Families{
    [](float t) { return 1 - std::cos(t * Math::Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Math::Pi / ElasticPeriod); },
    [](float t) { return t * t * ((BackOvershoot + 1) * t - BackOvershoot); },
    Bounce,
};

enum class Form { In, Out, InOut, Count };

}

float Evaluate(Ease ease, float t) {
    if (t <= 0 || t >= 1 || ease == Ease::Linear) {
        return Math::Clamp01(t);
    }
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = Families.at(index / static_cast<int>(Form::Count));
    switch (static_cast<Form>(index % static_cast<int>(Form::Count))) {
    case Form::In:
        return in(t);
    case Form::Out:
        return 1 - in(1 - t);
    default:
        return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}
