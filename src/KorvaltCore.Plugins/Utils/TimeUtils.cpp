/*
 * Converts times to text or numbers, and a position in a range to an angle.
 */
#include "KorvaltCore.Plugins/Utils/TimeUtils.h"

#include "Core/Math.h"

#include <cmath>

namespace KorvaltCore::Tools::TimeUtils {

std::string NiceTime(float timer) {
    // Minutes do not roll over into hours: 3725 seconds give "62:05".
    const int minutes = Math::FloorToInt(timer / 60);
    return fmt::format("{:02}:{:02}", minutes, Math::FloorToInt(timer - static_cast<float>(minutes) * 60));
}

std::int64_t TotalSeconds(std::chrono::system_clock::time_point dateTime) {
    return std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count();
}

float GetInverseSmoothTime(float pos, float min, float max) {
    // The position is first mapped to -1..1, the range of a sine; halfway gives 0.
    return std::asin(2 * Math::InverseLerp(min, max, pos) - 1);
}

}
