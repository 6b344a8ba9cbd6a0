#pragma once

#include "Core/Object.h"

#include <string>
#include <variant>
#include <vector>

namespace KorvaltCore::Game {

/// Who holds a block: an object, by identity, or a name, by value.
class BlockerKey {
public:
    template <class T>
        requires std::is_constructible_v<Owner, const T&>
    BlockerKey(const T& object) : _key(Owner(object)) {}
    BlockerKey(const char* name) : _key(std::string(name)) {}
    BlockerKey(std::string name) : _key(std::move(name)) {}

    bool operator==(const BlockerKey&) const = default;

private:
    std::variant<Owner, std::string> _key;
};

/// One entry for every block; the guarded action is allowed while there are none.
class ActionPermissionAuditor {
public:
    void Add(BlockerKey blocker) { _blockers.push_back(std::move(blocker)); }
    /// Removes one entry of that key, if there is one.
    void Remove(const BlockerKey& blocker);

    int count() const { return static_cast<int>(_blockers.size()); }
    bool hasBlockers() const { return !_blockers.empty(); }

private:
    std::vector<BlockerKey> _blockers;
};

}
