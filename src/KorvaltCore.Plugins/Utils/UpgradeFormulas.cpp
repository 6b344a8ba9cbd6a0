/*
 * Computes upgrade values that grow by a factor or by a fixed amount per step.
 */
#include "KorvaltCore.Plugins/Utils/UpgradeFormulas.h"

#include <cmath>

namespace KorvaltCore::Tools::UpgradeFormulas {

double Calculate(Type type, float origin, float stepValue, int steps) {
    switch (type) {
    case Type::Pow:
        return Pow(origin, stepValue, steps);
    case Type::Inc:
        return Inc(origin, stepValue, steps);
    }
    return -1;
}

// With origin 10 and step value 2, step 4 gives 10 * 2^3 = 80, where Inc gives 10 + 3 * 2 = 16.
double Pow(float origin, float stepValue, int steps) {
    return steps <= 0 ? 0 : std::pow(static_cast<double>(stepValue), steps - 1) * origin;
}

double Inc(float origin, float stepValue, int steps) {
    return steps <= 0 ? 0 : origin + static_cast<float>(steps - 1) * stepValue;
}

}
