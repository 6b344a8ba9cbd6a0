#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace Playtest {

/// Frame times in whole microseconds, so that a long run measures itself in a fixed amount of memory.
class FrameTimes {
public:
    void Add(std::chrono::duration<double, std::milli> time);
    /// Wall time spent in the frames themselves, without what the automatic player does between them.
    double seconds() const { return _seconds; }

    /// The time that this share of the frames took at most, in milliseconds; the last bucket holds anything longer.
    double Percentile(double share) const;

private:
    std::vector<std::uint64_t> _counts = std::vector<std::uint64_t>(100'000);
    std::uint64_t _total = 0;
    double _seconds = 0;
};

}
