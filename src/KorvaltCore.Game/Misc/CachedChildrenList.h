/*
 * Gives a component list-like access to other components, gathered lazily. Every access goes
 * through list(), which fills the cache on the first call, and the editing methods change that
 * cache alone: neither the scene nor the authored list follows. Iterators come straight from the
 * cached vector, so adding or removing during a loop can invalidate them.
 */
#pragma once

#include "KorvaltCore.Game/Module.h"
#include "Scene/Component.h"

namespace KorvaltCore::Game {

/// The components of one type on and below an object, or an authored list of them. It is filled on first use and never
/// refreshed.
template <class T>
class CachedChildrenList : public Component {
public:
    void Describe(Fields& fields) override {
        fields("_includeInactive", _includeInactive);
        fields("_useCustomList", _useCustomList);
        fields("_customList", _customList);
    }

    std::vector<Ref<T>>& list() const {
        if (!_listCached) {
            // The authored list is copied, and _includeInactive plays no part when it is used.
            _listCached = _useCustomList ? _customList : ToRefs(GetComponentsInChildren<T>(_includeInactive));
        }
        return *_listCached;
    }

    int Count() const { return static_cast<int>(list().size()); }
    /// Throws if there is no such item.
    Ref<T>& operator[](int index) const { return list().at(index); }
    auto begin() const { return list().begin(); }
    auto end() const { return list().end(); }

    /// -1 if it is not listed.
    int IndexOf(const T* item) const {
        // Finds the first match, so Remove takes out one entry of a duplicate and leaves the rest.
        const auto found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    bool Contains(const T* item) const { return IndexOf(item) >= 0; }

    void Add(T* item) { list().emplace_back(item); }
    // The place just past the end is allowed here but not in RemoveAt: with 3 items, Insert takes
    // 0 to 3 and RemoveAt 0 to 2.
    void Insert(int index, T* item) { list().emplace(At(index, Count()), item); }
    void RemoveAt(int index) { list().erase(At(index, Count() - 1)); }
    bool Remove(const T* item) {
        const int index = IndexOf(item);
        if (index >= 0) {
            RemoveAt(index);
        }
        return index >= 0;
    }
    void Clear() { list().clear(); }

    void CopyTo(std::vector<Ref<T>>& array, int arrayIndex) const {
        for (const Ref<T>& item : list()) {
            // The array is not grown. If it is too short, at() throws after the items that fit
            // have been written.
            array.at(arrayIndex++) = item;
        }
    }

    template <class Function>
    void ForEach(Function action) const {
        for (T* item : list()) {
            action(item);
        }
    }

    bool IsReadOnly() const { return false; }
    bool UseCustomList() const { return _useCustomList; }

private:
    // On an empty list RemoveAt passes a last of -1, so every index is refused.
    auto At(int index, int last) const {
        if (index < 0 || index > last) {
            throw std::out_of_range(fmt::format("The list on \"{}\" has no place {}.", name(), index));
        }
        return begin() + index;
    }

    bool _includeInactive = true;
    bool _useCustomList = false;
    std::vector<Ref<T>> _customList;
    // Mutable so that const access can fill it. An empty optional means not gathered yet, which
    // differs from a gathered list with no items.
    mutable std::optional<std::vector<Ref<T>>> _listCached;
};

}
