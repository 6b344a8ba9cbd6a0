#pragma once

#include "Core/Log.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace KorvaltCore::Tools {

/// A queue of free items that makes a new one when it is empty. It neither resets nor destroys anything.
template <class T>
class SimplePool {
public:
    explicit SimplePool(std::function<T()> create) : _create(std::move(create)) {}

    T Spawn() {
        if (_pool.empty()) {
            return _create();
        }
        T item = std::move(_pool.front());
        _pool.erase(_pool.begin());
        return item;
    }

    void Despawn(T item) {
        if (std::find(_pool.begin(), _pool.end(), item) != _pool.end()) {
            Log::Error("Already in pool!");
            return;
        }
        _pool.push_back(std::move(item));
    }

private:
    std::vector<T> _pool;
    std::function<T()> _create;
};

}
