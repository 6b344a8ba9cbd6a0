#pragma once

#include "Core/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

class Fields;

/// An object that content can author: a component or an asset. It lists its authored fields once, in `Describe`, which
/// serves loading, copying and checking, and its source file names it to the loader with `CONTENT_TYPE`.
///
///     CONTENT_TYPE(Door);
///     void Door::Describe(Fields& fields) { Entrance::Describe(fields); fields("_seconds", _seconds); }
///     // in a template: "components": { "Door": { "_seconds": 0.4 } }
class Describable : public Object {
public:
    virtual void Describe(Fields&) {}
};

/// The classes that content may name. Filled before `main` and constant from then on.
namespace ContentTypes {

using Factory = std::unique_ptr<Describable> (*)();

bool Register(std::string_view name, const std::type_info& type, Factory factory);
/// Null if there is no such class.
std::unique_ptr<Describable> Create(std::string_view name);
std::unique_ptr<Describable> Create(const std::type_info& type);

}

#define CONTENT_TYPE_JOIN(a, b) a##b
#define CONTENT_TYPE_AT(Type, line)                                                                                    \
    [[maybe_unused]] static const bool CONTENT_TYPE_JOIN(isContentType, line) =                                        \
        ContentTypes::Register(#Type, typeid(Type), [] { return std::unique_ptr<Describable>(new Type()); })
#define CONTENT_TYPE(Type) CONTENT_TYPE_AT(Type, __LINE__)

/// Shared, read-only data from a content file, or written in place in the field that uses it. The app owns it, and it
/// lives until the app ends.
class Asset : public Describable {
public:
    /// The resource path, such as "Models/Sofa". Empty for an asset that was written in place or made by code.
    const std::string& path() const { return _path; }
    /// The last segment of the path.
    std::string_view name() const { return std::string_view(_path).substr(_path.rfind('/') + 1); }

protected:
    /// Called once, when its fields have been read. A `DataError` from here is reported with the file's name.
    virtual void OnLoaded() {}

private:
    friend class ContentStore;

    std::string _path;
};
