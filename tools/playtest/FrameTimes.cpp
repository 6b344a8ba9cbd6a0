/*
 * Counts frame times in buckets of one microsecond and finds percentiles by summing the buckets
 * from the shortest up.
 */
#include "FrameTimes.h"

#include <algorithm>

namespace Playtest {

void FrameTimes::Add(std::chrono::duration<double, std::milli> time) {
    const auto micros = static_cast<std::size_t>(std::max(0.0, time.count() * 1000));
    ++_counts[std::min(micros, _counts.size() - 1)];
    ++_total;
    _seconds += time.count() / 1000;
}

double FrameTimes::Percentile(double share) const {
    // With 200 frames, a share of 0.5 wants 100, so the bucket of the 101st shortest frame is the
    // answer.
    const auto wanted = static_cast<std::uint64_t>(share * static_cast<double>(_total));
    std::uint64_t seen = 0;
    for (std::size_t micros = 0; micros < _counts.size(); ++micros) {
        seen += _counts[micros];
        if (seen > wanted) {
            return static_cast<double>(micros) / 1000;
        }
    }
    return 0;
}

}
