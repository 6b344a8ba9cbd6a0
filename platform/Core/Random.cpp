/*
 * Derives every random value from `Next()`, which steps a 64-bit state and mixes it. The same seed
 * and order of calls repeat the same sequence, so adding or removing a draw changes what later
 * calls get. The generator behind `Random` takes its seed from the app's config.
 */
#include "Core/Random.h"

#include "Core/App.h"

RandomGenerator::RandomGenerator(std::uint64_t seed) : _state(seed) {
    // The right side is evaluated first, so the draw has already advanced `_state` when the xor is
    // applied.
    _state ^= std::uint64_t(Next()) << 32;
}

// A counter run through a 64-bit mixing function.
std::uint32_t RandomGenerator::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

float RandomGenerator::Value() {
    // Keeps 24 bits, which a float holds exactly; the largest, 0xFFFFFF, gives exactly 1.
    return static_cast<float>(Next() >> 8) / 0xFFFFFF;
}

float RandomGenerator::Range(float min, float max) {
    return Math::Lerp(min, max, Value());
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto count = static_cast<std::uint64_t>(std::int64_t(max) - min);
    // Scales 32 random bits to 0..count - 1: for Range(0, 10), a draw of 0x80000000 gives 5.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * count >> 32));
}

Vector2 RandomGenerator::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Math::Pi);
    // The square root spreads points evenly by area; without it they would crowd the centre.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 RandomGenerator::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 RandomGenerator::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Math::Pi);
    const float radius = std::sqrt(std::max(0.0f, 1 - height * height));
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

RandomGenerator& Random::generator() {
    struct AppGenerator : RandomGenerator {
        AppGenerator() : RandomGenerator(App::Current().config().seed) {}
    };
    return App::Get<AppGenerator>();
}
