#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Data that is malformed or not what its reader expects. The message says where.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value that owns what it holds. Maps keep the order in which their keys were written.
///
///     const Data record = Data::Parse(R"({"level": 2})");
///     if (const Data* level = record.Find("level")) { Use(level->number()); }
///     const std::string line = Data::Map().Set("event", "sale").Dump();
class Data {
public:
    enum class Kind { Null, Bool, Number, Text, List, Map };

    Data() = default;
    Data(bool value) : _kind(Kind::Bool), _number(value) {}
    template <class Number>
        requires std::is_arithmetic_v<Number>
    Data(Number value) : _kind(Kind::Number), _number(static_cast<double>(value)) {}
    Data(std::string value) : _kind(Kind::Text), _text(std::move(value)) {}
    Data(std::string_view value) : Data(std::string(value)) {}
    Data(const char* value) : Data(std::string(value)) {}
    static Data List();
    static Data Map();

    /// Comments are allowed. Throws `DataError` on bad syntax, a repeated key or absurd nesting.
    static Data Parse(std::string_view json);
    /// On one line. Whole numbers have no decimal point.
    std::string Dump() const;

    Kind kind() const { return _kind; }
    bool Is(Kind kind) const { return _kind == kind; }

    /// A value of another kind reads as false, 0 or empty.
    bool boolean() const { return Is(Kind::Bool) && _number != 0; }
    double number() const { return Is(Kind::Number) ? _number : 0; }
    const std::string& text() const { return _text; }
    /// A list's items, or a map's values in the order of `keys()`.
    const std::vector<Data>& items() const { return _items; }
    const std::vector<std::string>& keys() const { return _keys; }
    const Data* Find(std::string_view key) const;

    Data& Add(Data item);
    /// Adds or replaces.
    Data& Set(std::string_view key, Data value);

    bool operator==(const Data&) const = default;

private:
    Kind _kind = Kind::Null;
    double _number = 0;
    std::string _text;
    std::vector<Data> _items;
    std::vector<std::string> _keys;
};
