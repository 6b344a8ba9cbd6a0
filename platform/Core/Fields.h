#pragma once

#include "Core/Callback.h"
#include "Core/Data.h"
#include "Core/Describable.h"
#include "Core/EnumName.h"
#include "Core/Math.h"

#include <limits>
#include <map>
#include <span>
#include <unordered_map>

class Links;

/// A value being read, and where it stands, for error messages.
struct Source {
    const Data& data;
    /// Such as "Templates/Crate.json: components.BoxCollider.size".
    std::string where;
    /// Null for data that cannot refer to anything, such as a saved record.
    const Links* links = nullptr;

    Source Member(std::string_view key, const Data& value) const;
    Source Item(std::size_t index) const;
    void Expect(Data::Kind kind) const;
    /// Throws a `DataError` that starts with `where`.
    [[noreturn]] void Fail(std::string_view problem) const;
};

/// Turns the names in a content file into what they name. Each function fails the source if there is no such thing.
class Links : public Interface {
public:
    /// The object, template or asset that the source names or holds, as the wanted type.
    virtual void* Resolve(const Source& source, const TypeQuery& wanted) const = 0;
    /// The entry that the source names in a table of constants, such as "Palette".
    virtual Source Constant(std::string_view table, const Source& source) const = 0;
    /// Checks that the source names a resource, without loading it.
    virtual void RequireResource(const Source& source) const = 0;
};

/// While a tree is copied: the copy of each of its objects.
using CopyMap = std::unordered_map<const Object*, Object*>;

/// How a field of type T is read, written and copied. Specialise it for a type with a written form of its own; `Copy`
/// may be left out if plain assignment will do.
template <class T>
struct FieldCodec;

template <class T>
void CopyField(T& to, const T& from, [[maybe_unused]] const CopyMap& copies) {
    if constexpr (requires { FieldCodec<T>::Copy(to, from, copies); }) {
        FieldCodec<T>::Copy(to, from, copies);
    } else {
        to = from;
    }
}

/// Takes the list of an object's authored fields from its `Describe`. A field can be a number, bool, string,
/// enumeration (by name; a list of names for flags), vector, rotation (Euler angles), colour, `Ref`, `Data`, a struct
/// with its own `Describe`, or a vector, optional or string-keyed map of these. A field that is not written keeps its
/// default.
///
///     fields("_speed", _speed);
///     fields.Require(_speed > 0, "_speed must be above 0");
///     fields.Offer("Open", [this] { Open(); });
class Fields : public Interface {
public:
    struct Type {
        void (*read)(void* value, const Source& source);
        Data (*write)(const void* value);
        void (*copy)(void* to, const void* from, const CopyMap& copies);
    };

    template <class T>
    void operator()(std::string_view name, T& value) {
        static constexpr Type type{
            [](void* to, const Source& source) { FieldCodec<T>::Read(*static_cast<T*>(to), source); },
            [](const void* from) { return FieldCodec<T>::Write(*static_cast<const T*>(from)); },
            [](void* to, const void* from, const CopyMap& copies) {
                CopyField(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
            }};
        Visit(name, &value, type);
    }

    /// While loading, a condition that does not hold is a content error. It sees the fields listed before it.
    virtual void Require(bool, std::string_view /*problem*/) {}
    /// Names something that an `AuthoredEvent` may call.
    virtual void Offer(std::string_view /*name*/, const Action&) {}

protected:
    virtual void Visit(std::string_view name, void* value, const Type& type) = 0;
};

/// Anything with a `Describe` function, for the three functions below.
class Described {
public:
    template <class T>
        requires requires(T& value, Fields& fields) { value.Describe(fields); }
    Described(const T& value)
        : _value(const_cast<T*>(&value)),
          _describe([](void* self, Fields& fields) { static_cast<T*>(self)->Describe(fields); }) {}

    void operator()(Fields& fields) const { _describe(_value, fields); }

private:
    void* _value;
    void (*_describe)(void*, Fields&);
};

/// Reads maps into an object's fields, later ones over earlier ones. In content, an unknown key other than `ignoredKey`
/// is an error; in saved data it is skipped.
void ReadFields(Described target, std::span<const Source> layers, std::string_view ignoredKey = {});
Data WriteFields(Described value);
void CopyFields(Described to, Described from, const CopyMap& copies);

template <class T>
Data ToData(const T& value) {
    return FieldCodec<T>::Write(value);
}

/// Throws `DataError`, with `what` at the start of its message, if the data does not fit.
template <class T>
void FromData(const Data& data, T& value, std::string what = "data") {
    FieldCodec<T>::Read(value, Source{data, std::move(what)});
}

/// The written forms of the plain types. A vector is a list of numbers, or one number for all; a colour is "#RRGGBB",
/// "#RRGGBBAA", a list of three or four numbers, or a name from the palette with an optional alpha, as in "ink/0.5".
namespace PlainField {

void Read(bool& value, const Source& source);
void Read(float& value, const Source& source);
void Read(double& value, const Source& source);
void Read(std::string& value, const Source& source);
void Read(Vector2& value, const Source& source);
void Read(Vector3& value, const Source& source);
void Read(Vector4& value, const Source& source);
void Read(Vector2Int& value, const Source& source);
void Read(Vector3Int& value, const Source& source);
void Read(Quaternion& value, const Source& source);
void Read(Color& value, const Source& source);
void Read(Bounds& value, const Source& source);
void Read(Data& value, const Source& source);
double ReadInteger(const Source& source, double min, double max);
int ReadEnum(const Source& source, std::span<const std::string_view> names);

Data Write(const Data& value);
Data Write(Vector2 value);
Data Write(Vector3 value);
Data Write(Vector4 value);
Data Write(Vector2Int value);
Data Write(Vector3Int value);
Data Write(Quaternion value);
Data Write(Color value);
Data Write(const Bounds& value);

void* Resolve(const Source& source, const TypeQuery& wanted);

}

template <class T>
struct FieldCodec {
    static void Read(T& value, const Source& source) { PlainField::Read(value, source); }
    static Data Write(const T& value) {
        if constexpr (std::is_constructible_v<Data, T>) {
            return Data(value);
        } else {
            return PlainField::Write(value);
        }
    }
};

template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct FieldCodec<T> {
    static void Read(T& value, const Source& source) {
        using Limits = std::numeric_limits<T>;
        value = static_cast<T>(PlainField::ReadInteger(source, double(Limits::min()), double(Limits::max())));
    }
    static Data Write(T value) { return value; }
};

template <class T>
    requires std::is_enum_v<T>
struct FieldCodec<T> {
    static void Read(T& value, const Source& source) {
        value = static_cast<T>(PlainField::ReadEnum(source, EnumNames<T>));
    }
    static Data Write(T value) { return static_cast<int>(value); }
};

/// A struct with a `shorthand()` may also be written as just the value of the member that it returns.
template <class T>
    requires requires(T& value, Fields& fields) { value.Describe(fields); }
struct FieldCodec<T> {
    static void Read(T& value, const Source& source) {
        if constexpr (requires { value.shorthand(); }) {
            if (!source.data.Is(Data::Kind::Map)) {
                FieldCodec<std::remove_cvref_t<decltype(value.shorthand())>>::Read(value.shorthand(), source);
                return;
            }
        }
        ReadFields(value, {&source, 1});
    }
    static Data Write(const T& value) { return WriteFields(value); }
    static void Copy(T& to, const T& from, const CopyMap& copies) { CopyFields(to, from, copies); }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& value, const Source& source) {
        value = static_cast<T*>(PlainField::Resolve(source, TypeQuery::Of<T>()));
    }
    static Data Write(const Ref<T>&) { return {}; }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CopyMap& copies) {
        const auto copy = copies.find(dynamic_cast<const Object*>(from.get()));
        to = copy == copies.end() ? from : Ref<T>(dynamic_cast<T*>(copy->second));
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Source& source) {
        list.clear();
        if (source.data.Is(Data::Kind::Null)) {
            return;
        }
        source.Expect(Data::Kind::List);
        list.resize(source.data.items().size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            FieldCodec<T>::Read(list[i], source.Item(i));
        }
    }
    static Data Write(const std::vector<T>& list) {
        Data data = Data::List();
        for (const T& item : list) {
            data.Add(FieldCodec<T>::Write(item));
        }
        return data;
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyMap& copies) {
        to.resize(from.size());
        for (std::size_t i = 0; i < to.size(); ++i) {
            CopyField(to[i], from[i], copies);
        }
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Source& source) {
        if (source.data.Is(Data::Kind::Null)) {
            value.reset();
        } else {
            FieldCodec<T>::Read(value ? *value : value.emplace(T{}), source);
        }
    }
    static Data Write(const std::optional<T>& value) { return value ? FieldCodec<T>::Write(*value) : Data(); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CopyMap& copies) {
        if (from) {
            CopyField(to.emplace(T{}), *from, copies);
        } else {
            to.reset();
        }
    }
};

template <class T, class Compare>
struct FieldCodec<std::map<std::string, T, Compare>> {
    using Map = std::map<std::string, T, Compare>;

    static void Read(Map& map, const Source& source) {
        map.clear();
        if (source.data.Is(Data::Kind::Null)) {
            return;
        }
        source.Expect(Data::Kind::Map);
        for (std::size_t i = 0; i < source.data.keys().size(); ++i) {
            FieldCodec<T>::Read(map[source.data.keys()[i]], source.Item(i));
        }
    }
    static Data Write(const Map& map) {
        Data data = Data::Map();
        for (const auto& [key, value] : map) {
            data.Set(key, FieldCodec<T>::Write(value));
        }
        return data;
    }
    static void Copy(Map& to, const Map& from, const CopyMap& copies) {
        to.clear();
        for (const auto& [key, value] : from) {
            CopyField(to[key], value, copies);
        }
    }
};
