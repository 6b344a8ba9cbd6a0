/*
 * Reads, writes and copies objects by running their `Describe` with different `Fields` visitors.
 * For reading, `ReadFields` hands the object a `FieldReader`, which looks up each listed field in
 * the layers and passes what it finds to the codec of the field's type. `Source` travels along and
 * extends its path at each step, so that a `DataError` can name the exact spot. Writing and
 * copying go through `ForEachField` instead.
 */
#include "Core/Fields.h"

#include <fmt/ranges.h>

#include <charconv>

namespace {

using Kind = Data::Kind;

// The order of the names must follow `Data::Kind`, whose value is the index.
std::string_view Article(Kind kind) {
    static constexpr std::string_view Names[] = {"null", "true or false", "a number", "a text", "a list", "a map"};
    return Names[static_cast<int>(kind)];
}

class FieldReader final : public Fields {
public:
    explicit FieldReader(std::span<const Source> layers) : _layers(layers) {}

    // Blames the last layer, so there must be at least one. Fields listed earlier already hold
    // their values here, because `Visit` reads at once.
    void Require(bool condition, std::string_view problem) override {
        if (!condition) {
            _layers.back().Fail(problem);
        }
    }

    void RejectUnknownKeys(const Source& layer, std::string_view ignoredKey) const {
        for (const std::string& key : layer.data.keys()) {
            if (key != ignoredKey && std::ranges::find(_names, key) == _names.end()) {
                layer.Fail(fmt::format("unknown field \"{}\" (there are: {})", key, fmt::join(_names, ", ")));
            }
        }
    }

private:
    void Visit(std::string_view name, void* value, const Type& type) override {
        _names.emplace_back(name);
        // With 1 in the first layer and 3 in the second, a number ends at 3. A field that no layer
        // names is left untouched.
        for (const Source& layer : _layers) {
            if (const Data* data = layer.data.Find(name)) {
                type.read(value, layer.Member(name, *data));
            }
        }
    }

    std::span<const Source> _layers;
    std::vector<std::string> _names;
};

/// Calls a function with every field.
template <class Function>
void ForEachField(Described object, Function function) {
    struct Visitor final : Fields {
        explicit Visitor(Function& function) : function(function) {}
        void Visit(std::string_view name, void* value, const Type& type) override { function(name, value, type); }
        Function& function;
    } visitor(function);
    object(visitor);
}

template <class Vector>
void ReadVector(Vector& vector, const Source& source) {
    using Codec = FieldCodec<typename Vector::value_type>;
    const bool oneForAll = source.data.Is(Kind::Number);
    if (!oneForAll && (!source.data.Is(Kind::List) || std::ssize(source.data.items()) != Vector::length())) {
        source.Fail(fmt::format("expected a list of {} numbers", Vector::length()));
    }
    for (int i = 0; i < Vector::length(); ++i) {
        Codec::Read(vector[i], oneForAll ? source : source.Item(i));
    }
}

template <class Vector>
Data WriteVector(Vector vector) {
    Data list = Data::List();
    for (int i = 0; i < Vector::length(); ++i) {
        list.Add(vector[i]);
    }
    return list;
}

// Lends `Bounds` a `Describe`, so that it reads as a map through `ReadFields`; a key left out
// keeps its current value.
struct BoundsFields {
    Bounds& bounds;

    void Describe(Fields& fields) {
        fields("center", bounds.center);
        fields("size", bounds.size);
    }
};

void ReadPaletteColor(Color& color, const Source& source) {
    const std::string& text = source.data.text();
    const auto slash = text.find('/');
    // A named local, because `Source` keeps only a reference to its data. In "ink/0.5" the slash
    // is at 3, which gives "ink"; without a slash, `npos` takes the whole text.
    const Data name = text.substr(0, slash);
    PlainField::Read(color, source.links->Constant("Palette", {name, source.where, source.links}));
    const char* end = text.data() + text.size();
    // Comes after the palette colour is read, which would otherwise overwrite the alpha. The
    // number must reach the end of the text, so "ink/0.5x" fails.
    if (slash != text.npos && std::from_chars(text.data() + slash + 1, end, color.a).ptr != end) {
        source.Fail("expected an alpha after the slash");
    }
}

}

// "Crate.json:" and "size" join as "Crate.json: size", and a further "x" gives "Crate.json:
// size.x".
Source Source::Member(std::string_view key, const Data& value) const {
    return {value, fmt::format("{}{}{}", where, where.ends_with(':') ? ' ' : '.', key), links};
}

Source Source::Item(std::size_t index) const {
    if (data.Is(Kind::Map)) {
        return Member(data.keys()[index], data.items()[index]);
    }
    return {data.items()[index], fmt::format("{}[{}]", where, index), links};
}

void Source::Expect(Kind kind) const {
    if (!data.Is(kind)) {
        Fail(fmt::format("expected {}, found {}", Article(kind), Article(data.kind())));
    }
}

void Source::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}{} {}", where, where.ends_with(':') ? "" : ":", problem));
}

void ReadFields(Described target, std::span<const Source> layers, std::string_view ignoredKey) {
    for (const Source& layer : layers) {
        layer.Expect(Kind::Map);
    }
    FieldReader reader(layers);
    target(reader);
    // Unknown keys can be told only after `target(reader)` has listed the fields. Data without
    // links skips the check, so a saved record may hold fields that the object no longer lists.
    for (const Source& layer : layers) {
        if (layer.links) {
            reader.RejectUnknownKeys(layer, ignoredKey);
        }
    }
}

Data WriteFields(Described value) {
    Data map = Data::Map();
    ForEachField(
        value, [&](std::string_view name, void* field, const Fields::Type& type) { map.Set(name, type.write(field)); });
    return map;
}

// Pairs fields by position, not by name, so both objects must list the same fields in the same
// order. `at` throws if `to` lists more than `from`.
void CopyFields(Described to, Described from, const CopyMap& copies) {
    std::vector<const void*> originals;
    ForEachField(from, [&](std::string_view, void* field, const Fields::Type&) { originals.push_back(field); });
    std::size_t next = 0;
    ForEachField(to, [&](std::string_view, void* field, const Fields::Type& type) {
        type.copy(field, originals.at(next++), copies);
    });
}

namespace PlainField {

void Read(bool& value, const Source& source) {
    source.Expect(Kind::Bool);
    value = source.data.boolean();
}

void Read(double& value, const Source& source) {
    source.Expect(Kind::Number);
    value = source.data.number();
}

void Read(float& value, const Source& source) {
    source.Expect(Kind::Number);
    // Converting a double beyond the range of float is undefined behaviour, so this comes before
    // the cast.
    if (std::abs(source.data.number()) > std::numeric_limits<float>::max()) {
        source.Fail("the number is too large");
    }
    value = static_cast<float>(source.data.number());
}

void Read(std::string& value, const Source& source) {
    source.Expect(Kind::Text);
    value = source.data.text();
}

void Read(Vector2& value, const Source& source) {
    ReadVector(value, source);
}
void Read(Vector3& value, const Source& source) {
    ReadVector(value, source);
}
void Read(Vector4& value, const Source& source) {
    ReadVector(value, source);
}
void Read(Vector2Int& value, const Source& source) {
    ReadVector(value, source);
}
void Read(Vector3Int& value, const Source& source) {
    ReadVector(value, source);
}
void Read(Bounds& value, const Source& source) {
    ReadFields(BoundsFields{value}, {&source, 1});
}
void Read(Data& value, const Source& source) {
    value = source.data;
}

void Read(Quaternion& value, const Source& source) {
    Vector3 degrees;
    Read(degrees, source);
    value = Math::Euler(degrees);
}

void Read(Color& value, const Source& source) {
    if (source.data.Is(Kind::List)) {
        Vector3 rgb;
        Vector4 rgba;
        // Three numbers get an alpha of 1; any other count goes to the `Vector4` read, which
        // accepts only four.
        if (source.data.items().size() == 3) {
            Read(rgb, source);
            rgba = {rgb, 1};
        } else {
            Read(rgba, source);
        }
        value = {rgba.r, rgba.g, rgba.b, rgba.a};
        return;
    }
    source.Expect(Kind::Text);
    // Tried first, so a text that `Colors::Parse` understands never reaches the palette. One that
    // starts with a hash is never looked up there either.
    if (const auto color = Colors::Parse(source.data.text())) {
        value = *color;
    } else if (source.links && !source.data.text().starts_with('#')) {
        ReadPaletteColor(value, source);
    } else {
        source.Fail("expected a colour such as \"#FF8800\"");
    }
}

// Above 2^53 a double cannot hold every whole number, so larger values are refused even where a
// 64-bit type has room. 2.5 fails because it differs from its floor.
double ReadInteger(const Source& source, double min, double max) {
    constexpr double LargestExact = 0x1p53;
    source.Expect(Kind::Number);
    const double number = source.data.number();
    if (number != std::floor(number) || number < min || number > max || std::abs(number) > LargestExact) {
        source.Fail(fmt::format("expected a whole number from {} to {}", min, max));
    }
    return number;
}

// A list combines flags: names with the values 1 and 4 give 5, and an empty list gives 0. A whole
// number is taken as it is, whether or not an enumerator has that value.
int ReadEnum(const Source& source, std::span<const std::string_view> names) {
    int value = 0;
    if (source.data.Is(Kind::Number)) {
        FieldCodec<int>::Read(value, source);
    } else if (source.data.Is(Kind::List)) {
        for (std::size_t i = 0; i < source.data.items().size(); ++i) {
            value |= ReadEnum(source.Item(i), names);
        }
    } else {
        const auto found = std::ranges::find(names, source.data.text());
        // Values without an enumerator have empty names in the table, so an empty text could match
        // one. Kinds such as a bool also read as empty text and fail here.
        if (source.data.text().empty() || found == names.end()) {
            std::vector<std::string_view> known(names.begin(), names.end());
            std::erase(known, "");
            source.Fail(fmt::format("expected one of: {}", fmt::join(known, ", ")));
        }
        value = static_cast<int>(found - names.begin());
    }
    return value;
}

Data Write(const Data& value) {
    return value;
}
Data Write(Vector2 value) {
    return WriteVector(value);
}
Data Write(Vector3 value) {
    return WriteVector(value);
}
Data Write(Vector4 value) {
    return WriteVector(value);
}
Data Write(Vector2Int value) {
    return WriteVector(value);
}
Data Write(Vector3Int value) {
    return WriteVector(value);
}
Data Write(Quaternion value) {
    return WriteVector(Math::ToEuler(value));
}
Data Write(Color value) {
    return WriteVector(Vector4(value.r, value.g, value.b, value.a));
}
Data Write(const Bounds& value) {
    // The keys must match those in `BoundsFields`, or the result would not read back.
    return Data::Map().Set("center", Write(value.center)).Set("size", Write(value.size));
}

void* Resolve(const Source& source, const TypeQuery& wanted) {
    // Null is accepted before links are needed, because a `Ref` is written as null and must read
    // back from data without links.
    if (source.data.Is(Kind::Null)) {
        return nullptr;
    }
    if (!source.links) {
        source.Fail("cannot refer to an object here");
    }
    return source.links->Resolve(source, wanted);
}

}
