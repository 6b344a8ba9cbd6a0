#pragma once

#include "Core/Math.h"

#include <cstdint>
#include <string>

namespace Playtest {

/// FNV-1a over what a game that went the same way has in common: where everyone stands, what they carry, the money.
class StateHash {
public:
    void Add(double value);
    void Add(std::int64_t value);
    void Add(Vector3 point);
    std::string Hex() const;

private:
    std::uint64_t _hash = 14695981039346656037ull;
};

}
