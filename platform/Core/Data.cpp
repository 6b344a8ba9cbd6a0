/*
 * Reads JSON text into a `Data` tree and writes it back. The parser reports events to
 * `DataBuilder`, which keeps a stack of the containers still open and puts each finished value
 * into the one on top. A map is two parallel lists, `_keys` and `_items`, so keys keep the order
 * in which they were first set and are found by a linear search.
 */
#include "Core/Data.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

/// Builds a `Data` from the parser's events.
class DataBuilder final : public Json::json_sax_t {
public:
    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    bool number_unsigned(std::uint64_t value) override { return Put(value); }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(Json::binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Data::Map()); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Data::List()); }
    bool end_array() override { return Close(); }

    bool key(std::string& key) override {
        // Checked here because `Set` would silently replace the first value.
        if (_open.back().container.Find(key)) {
            throw DataError(fmt::format("the key \"{}\" is written twice", key));
        }
        // The key waits in its level until the value is complete, as a nested container may open
        // and close in between with keys of its own.
        _open.back().key = std::move(key);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        const std::string_view message = error.what();
        // Cuts off the library's bracketed error id, so the message begins with the description
        // after "] ".
        throw DataError(std::string(message.substr(message.find("] ") + 2)));
    }

    Data result;

private:
    static constexpr std::size_t MaxDepth = 128;

    struct Level {
        Data container;
        std::string key;
    };

    bool Open(Data container) {
        // 128 containers may be open at once; the next one throws. This also limits how deep
        // `Dump` recurses for parsed data.
        if (_open.size() == MaxDepth) {
            throw DataError("nested too deeply");
        }
        _open.push_back({std::move(container)});
        return true;
    }

    bool Close() {
        // The container is taken off the stack before `Put`, which then sees its parent on top.
        // For {"a":[1]}, closing the list stores it under "a" in the map, and closing the map
        // finds the stack empty and makes it the result.
        Data container = std::move(_open.back().container);
        _open.pop_back();
        return Put(std::move(container));
    }

    bool Put(Data value) {
        if (_open.empty()) {
            result = std::move(value);
        } else if (Level& level = _open.back(); level.container.Is(Data::Kind::Map)) {
            level.container.Set(level.key, std::move(value));
        } else {
            level.container.Add(std::move(value));
        }
        return true;
    }

    std::vector<Level> _open;
};

// Invalid UTF-8 is written as the replacement character; by default the library would throw.
std::string Quoted(const std::string& text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}

Data Data::List() {
    Data list;
    list._kind = Kind::List;
    return list;
}

Data Data::Map() {
    Data map;
    map._kind = Kind::Map;
    return map;
}

Data Data::Parse(std::string_view json) {
    DataBuilder builder;
    // The returned flag is not needed for syntax errors, because `parse_error` throws. Strict mode
    // also rejects text after the value.
    Json::sax_parse(json, &builder, Json::input_format_t::json, /*strict*/ true, /*ignore comments*/ true);
    return std::move(builder.result);
}

std::string Data::Dump() const {
    switch (_kind) {
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return boolean() ? "true" : "false";
    case Kind::Number:
        // JSON has no infinity or NaN, so such a number is read back as null.
        return std::isfinite(_number) ? fmt::to_string(_number) : "null";
    case Kind::Text:
        return Quoted(_text);
    case Kind::List:
    case Kind::Map:
        break;
    }
    const bool isMap = Is(Kind::Map);
    std::string json = isMap ? "{" : "[";
    for (std::size_t i = 0; i < _items.size(); ++i) {
        json += i > 0 ? "," : "";
        json += isMap ? Quoted(_keys[i]) + ":" : "";
        json += _items[i].Dump();
    }
    return json + (isMap ? "}" : "]");
}

// The pointer leads into `_items`, so adding another entry may invalidate it. For anything but a
// map there are no keys, and the result is null.
const Data* Data::Find(std::string_view key) const {
    const auto found = std::ranges::find(_keys, key);
    return found == _keys.end() ? nullptr : &_items[found - _keys.begin()];
}

Data& Data::Add(Data item) {
    _items.push_back(std::move(item));
    return *this;
}

// Replacing a value keeps the key's place. A new key is appended together with its item, which
// keeps both lists the same length; calling `Add` directly on a map would break that.
Data& Data::Set(std::string_view key, Data value) {
    if (const auto found = std::ranges::find(_keys, key); found != _keys.end()) {
        _items[found - _keys.begin()] = std::move(value);
        return *this;
    }
    _keys.emplace_back(key);
    return Add(std::move(value));
}
