/*
 * Folds numbers and points into one running 64-bit hash, in which the order of calls counts.
 */
#include "StateHash.h"

#include <cmath>

namespace Playtest {

void StateHash::Add(double value) {
    // Kept to thousandths: 1.2341 and 1.2344 both go in as 1234.
    Add(static_cast<std::int64_t>(std::llround(value * 1000)));
}

void StateHash::Add(std::int64_t value) {
    for (int byte = 0; byte < 8; ++byte) {
        _hash = (_hash ^ static_cast<std::uint8_t>(value >> (8 * byte))) * 1099511628211ull;
    }
}

void StateHash::Add(Vector3 point) {
    Add(static_cast<double>(point.x));
    Add(static_cast<double>(point.y));
    Add(static_cast<double>(point.z));
}

std::string StateHash::Hex() const {
    return fmt::format("{:016x}", _hash);
}

}
