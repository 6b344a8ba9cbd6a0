/*
 * Rounds, wraps, remaps and draws random numbers. Most overloads only rearrange their arguments
 * for one that does the work: the integer draws end in `RandomTo`, the remaps in the form with two
 * vectors.
 */
#include "KorvaltCore.Plugins/Extensions/NumberExtensions.h"

#include "Core/Random.h"

namespace KorvaltCore::Tools::NumberExtensions {

double RoundToNearest(double num, float nearest) {
    return nearest == 0 ? num : nearest * std::nearbyint(num / nearest);
}

float RoundToNearest(float num, float nearest) {
    return nearest == 0 ? num : nearest * std::nearbyint(num / nearest);
}

int RoundToNearest(int num, int nearest) {
    return RoundToNearestInt(static_cast<float>(num), nearest);
}

int RoundToNearestInt(float num, int nearest) {
    if (nearest == 0) {
        return Math::RoundToInt(num);
    }
    // 13 with a step of 5 gives 2.6, then 3, then 15. The product is a double so that it can pass
    // the int range before the conversion.
    return Math::TruncateToInt(static_cast<double>(nearest) * std::nearbyint(num / static_cast<float>(nearest)));
}

int Repeat(int t, int length) {
    // The remainder takes the sign of `t`: -1 % 4 is -1, and adding the length gives 3. A length
    // of zero or less gives 0.
    return length > 0 ? t % length + (t % length < 0 ? length : 0) : 0;
}

int Repeat(int value, int length, int step) {
    // Floored rather than cut off, so -1 with a step of 2 falls in step -1, not step 0.
    return Repeat(Math::FloorToInt(static_cast<double>(value) / step), length);
}

float Remap(float num, float iMin, float iMax, Vector2 output) {
    return Remap(num, Vector2(iMin, iMax), output);
}

float Remap(float num, Vector2 input, float oMin, float oMax) {
    return Remap(num, input, Vector2(oMin, oMax));
}

float Remap(float num, Vector2 input, Vector2 output) {
    return Math::RemapClamped(num, input.x, input.y, output.x, output.y);
}

int RandomDelta(int x, int delta) {
    // 5 with a delta of 2 draws from 3 to 7.
    return RandomTo(x - delta, x + delta);
}

int RandomFrom(int x, int from) {
    return RandomTo(from, x);
}

int RandomTo(int x, int to) {
    // `Random::Range` leaves out its upper end, hence the 1. Adding it as a double avoids integer
    // overflow at the largest int.
    return Random::Range(x, Math::TruncateToInt(to + 1.0));
}

int RandomFromZero(int x) {
    return RandomTo(0, x);
}

int RandomFromNegative(int x) {
    return RandomTo(-x, x);
}

float RandomFromZero(float x) {
    return Random::Range(0.0f, x);
}

float RandomFromNegative(float x) {
    return Random::Range(-x, x);
}

}
