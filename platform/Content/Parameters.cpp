/*
 * Copies a template's data with its parameters replaced. The declared defaults are gathered first,
 * the arguments are laid over them, and the tree is then walked recursively, changing text values
 * but not keys. An unknown name fails, and values put in are not searched for further parameters.
 */
#include "Content/Parameters.h"

namespace {

using Kind = Data::Kind;

const Data& ValueOf(std::string_view name, const Data& values, const Source& file) {
    const Data* value = values.Find(name);
    if (!value) {
        file.Fail(fmt::format("\"{}\" is not among the template's parameters", name));
    }
    return *value;
}

Data FillInText(std::string text, const Data& values, const Source& file) {
    // The value keeps its kind: "$speed" becomes the number 5, not the text "5". A "$" before
    // anything but a letter, as in "$5", stays plain text.
    if (text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]))) {
        return ValueOf(std::string_view(text).substr(1), values, file);
    }
    for (auto start = text.find("${"); start != text.npos; start = text.find("${", start)) {
        const auto end = text.find('}', start);
        const Data& value = ValueOf(text.substr(start + 2, end - start - 2), values, file);
        // Text goes in without quotes, other kinds as written in data: with 3 for n, "${n} coins"
        // becomes "3 coins".
        const std::string written = value.Is(Kind::Text) ? value.text() : value.Dump();
        text.replace(start, end == text.npos ? end : end - start + 1, written);
        // Skipping what was put in keeps a value that contains "${" from being expanded in turn.
        start += written.size();
    }
    return text;
}

Data FillIn(const Data& data, const Data& values, const Source& file) {
    if (data.Is(Kind::Text)) {
        return FillInText(data.text(), values, file);
    }
    if (!data.Is(Kind::List) && !data.Is(Kind::Map)) {
        return data;
    }
    Data filled = data.Is(Kind::Map) ? Data::Map() : Data::List();
    for (std::size_t i = 0; i < data.items().size(); ++i) {
        if (data.Is(Kind::List)) {
            filled.Add(FillIn(data.items()[i], values, file));
        } else if (&data != &file.data || data.keys()[i] != "parameters") {
            filled.Set(data.keys()[i], FillIn(data.items()[i], values, file));
        }
    }
    return filled;
}

}

Data FillInParameters(const Source& file, const Source* arguments) {
    Data values = Data::Map();
    if (const Data* declared = file.data.Find("parameters")) {
        file.Member("parameters", *declared).Expect(Kind::Map);
        values = *declared;
    }
    if (arguments) {
        arguments->Expect(Kind::Map);
        for (std::size_t i = 0; i < arguments->data.keys().size(); ++i) {
            const std::string& name = arguments->data.keys()[i];
            // Called for its check alone: an argument must have been declared.
            ValueOf(name, values, *arguments);
            values.Set(name, arguments->data.items()[i]);
        }
    }
    return FillIn(file.data, values, file);
}
