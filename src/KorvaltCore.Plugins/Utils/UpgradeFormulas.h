#pragma once

/// A value after some upgrade steps: the origin at step 1, and 0 before it.
namespace KorvaltCore::Tools::UpgradeFormulas {

enum class Type { Pow, Inc };

/// -1 for an unknown type.
double Calculate(Type type, float origin, float stepValue, int steps);
double Pow(float origin, float stepValue, int steps);
double Inc(float origin, float stepValue, int steps);

}
