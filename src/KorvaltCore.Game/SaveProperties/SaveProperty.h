#pragma once

#include "KorvaltCore.Game/Module.h"

namespace KorvaltCore::Game {

/// The part of a save property that does not depend on its value's type.
class SavePropertyBase : public Service {
public:
    virtual std::string_view key() const = 0;

    /// While false, changes stay in memory. Switching it back on writes nothing by itself.
    bool allowToSave = true;

protected:
    /// Hands the stored value to `parse`. False if there is none, or if it cannot be read, which is logged and reported
    /// to the save file, which keeps a copy of itself before the value leaves it.
    bool ReadStored(std::string_view type, const std::function<void(const Source&)>& parse) const;
    void WriteStored(std::string_view type, const Data& value) const;
};

/// The name of a value type in the save file, and its stored form. A record's name is its `Alias`.
template <class T>
struct StoredForm : FieldCodec<T> {
    static constexpr std::string_view Type = std::is_same_v<T, std::string> ? "string" : TypeName<T>();
};

template <class Record>
struct StoredForm<std::shared_ptr<Record>> {
    static constexpr std::string_view Type = Record::Alias;

    static void Read(std::shared_ptr<Record>& record, const Source& source) {
        record = std::make_shared<Record>();
        FieldCodec<Record>::Read(*record, source);
    }
    static Data Write(const std::shared_ptr<Record>& record) { return WriteFields(*record); }
};

/// One value under one key of the save file: loaded when it is first read, written whenever it is set.
template <class T>
class SaveProperty : public SavePropertyBase {
public:
    virtual T defaultValue() const = 0;

    const T& value() {
        if (!_loaded) {
            Load();
        }
        return _value;
    }

    /// Writes and signals even if the value is the same.
    void SetValue(T value) {
        _value = std::move(value);
        _loaded = true;
        OnValueReplaced();
        Save();
        onChange.Dispatch(_value);
    }

    void Save() {
        if (allowToSave) {
            WriteStored(StoredForm<T>::Type, StoredForm<T>::Write(value()));
            OnSave();
        }
    }

    void Load() {
        _loaded = true;
        if (!ReadStored(StoredForm<T>::Type, [this](const Source& source) { StoredForm<T>::Read(_value, source); })) {
            _value = defaultValue();
        }
        OnValueReplaced();
        OnLoad();
    }

    TheSignal<T> onChange;

protected:
    virtual void OnSave() {}
    virtual void OnLoad() {}

private:
    virtual void OnValueReplaced() {}

    T _value{};
    bool _loaded = false;
};

/// A save property that is given its key and its default.
template <class T>
class TheSaveProperty : public SaveProperty<T> {
public:
    TheSaveProperty(std::string_view key, T defaultValue) : _key(key), _defaultValue(std::move(defaultValue)) {}

    std::string_view key() const final { return _key; }
    T defaultValue() const final { return _defaultValue; }

private:
    std::string _key;
    T _defaultValue;
};

}
