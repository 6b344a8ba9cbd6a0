#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace KorvaltCore::Tools::TimeUtils {

/// 307 seconds give "05:07".
std::string NiceTime(float timer);
/// Since the start of 1970, truncated toward zero.
std::int64_t TotalSeconds(std::chrono::system_clock::time_point dateTime);
/// In radians, from -pi/2 at `min` to pi/2 at `max`.
float GetInverseSmoothTime(float pos, float min, float max);

}
