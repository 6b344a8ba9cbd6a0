#pragma once

#include "KorvaltCore.Game/SaveProperties/SaveProperty.h"

namespace KorvaltCore::Game {

/// A save property whose value is a record, which saves itself whenever it changes.
template <class T>
class SavePropertyData : public SaveProperty<std::shared_ptr<T>> {
public:
    using InternalSaveData = T;

    std::shared_ptr<T> defaultValue() const final {
        if (!_defaultValue) {
            _defaultValue = CreateDefault();
        }
        return _defaultValue;
    }

protected:
    /// The record of a first run.
    virtual std::shared_ptr<T> CreateDefault() const { return std::make_shared<T>(); }

private:
    void OnValueReplaced() final { this->value()->SetSaveProperty(this); }

    mutable std::shared_ptr<T> _defaultValue;
};

/// One whose key is only known at run time.
template <class T>
class KeyedSavePropertyData : public SavePropertyData<T> {
public:
    explicit KeyedSavePropertyData(std::string key) : _key(std::move(key)) {}

    std::string_view key() const final { return _key; }

private:
    std::string _key;
};

/// The base of a stored record T. T names its `Alias` and lists its stored fields in `Describe`; both are part of the
/// file format. Every operation that changes a stored field ends with `DispatchChange`.
template <class T>
class SaveData {
public:
    SavePropertyData<T>* saveProperty() const { return _saveProperty; }
    void SetSaveProperty(SavePropertyData<T>* owner) { _saveProperty = owner; }

    void DispatchChange() {
        _saveProperty->Save();
        _saveProperty->onChange.Dispatch(_saveProperty->value());
    }

protected:
    template <class Value>
    void Change(Value& field, Value value) {
        field = value;
        DispatchChange();
    }

private:
    Ref<SavePropertyData<T>> _saveProperty;
};

}
