/*
 * Finds, parses and builds content files, each kept by its path. `Load` makes an asset if the file
 * has a "type" and a template otherwise; reading its fields can come back through `Resolve` for
 * other files, so loads nest. Parsed files, built resources and assets written in place stay in
 * the store, which owns them, so the pointers it gives out refer to shared objects.
 */
#include "Content/ContentStore.h"

#include "Content/TreeBuilder.h"
#include "Core/App.h"

#include <fstream>
#include <sstream>

ContentStore& ContentStore::Get() {
    return App::Get<ContentStore>();
}

std::optional<std::filesystem::path> ContentStore::Locate(std::string_view path) const {
    // The first folder that has the file wins, so the order of `contentDirs` lets one folder
    // override another.
    for (const auto& folder : App::Current().config().contentDirs) {
        auto file = folder / fmt::format("{}.json", path);
        if (std::error_code error; std::filesystem::is_regular_file(file, error)) {
            return file;
        }
    }
    return std::nullopt;
}

Source ContentStore::File(const std::string& path) {
    std::string where = path + ".json:";
    auto file = _files.find(path);
    if (file == _files.end()) {
        std::ifstream stream(Locate(path).value_or(""));
        if (!stream) {
            throw DataError(where + " the file is missing or cannot be read");
        }
        try {
            // A parse error throws before anything is stored, so a bad file is never listed in
            // `_files`.
            file = _files.emplace(path, Data::Parse((std::ostringstream() << stream.rdbuf()).str())).first;
        } catch (const DataError& error) {
            throw DataError(fmt::format("{} {}", where, error.what()));
        }
    }
    return {file->second, std::move(where), this};
}

Object& ContentStore::Load(const std::string& path) {
    // Nested loads add entries while this reference is in use; a map leaves its existing entries
    // in place.
    Resource& resource = _resources[path];
    if (resource.failure) {
        throw DataError(*resource.failure);
    }
    if (resource.object) {
        return *resource.object;
    }

    // A resource is listed before its fields are read, so that files may refer to one another.
    try {
        const Source file = File(path);
        if (file.data.Find("type")) {
            auto asset = CreateAsset(file, TypeQuery::Of<Asset>());
            asset->_path = path;
            Asset& listed = *asset;
            // If A names B and B names A, the inner load of A returns this object with its fields
            // still unread. Code that runs during loading must not count on them.
            resource.object = std::move(asset);
            ReadAsset(listed, file);
        } else {
            TreeBuilder builder(*this);
            resource.object = builder.BuildObjects(path);
            builder.ReadComponents();
        }
    } catch (const DataError& error) {
        // The message is kept and the object dropped, so later loads throw the same error without
        // trying again.
        resource = {nullptr, error.what()};
        throw;
    }
    return *resource.object;
}

// False also for a path that nobody has tried to load.
bool ContentStore::HasFailed(const std::string& path) const {
    const auto found = _resources.find(path);
    return found != _resources.end() && found->second.failure;
}

void* ContentStore::Match(Object& resource, const TypeQuery& wanted) {
    if (void* match = wanted.cast(&resource)) {
        return match;
    }
    const auto* object = dynamic_cast<SceneObject*>(&resource);
    return object ? SearchComponents(*object, SearchScope::Self, wanted) : nullptr;
}

void* ContentStore::Resolve(const Source& source, const TypeQuery& wanted) const {
    // The interface is const but loading changes the store, hence the way through `Get`.
    ContentStore& store = Get();
    if (source.data.Is(Data::Kind::Map)) {
        // The asset is stored before it is read. Assets nested in it may grow the vector, which
        // moves the pointers but not the asset. Each one written in place is an object of its own,
        // not shared by path.
        Asset& asset = *store._assetsWrittenInPlace.emplace_back(CreateAsset(source, wanted));
        ReadAsset(asset, source);
        return wanted.cast(&asset);
    }
    RequireResource(source);
    void* match = Match(store.Load(source.data.text()), wanted);
    if (!match) {
        source.Fail(fmt::format("\"{}\" holds no {}", source.data.text(), SimpleName(wanted.name)));
    }
    return match;
}

Source ContentStore::Constant(std::string_view table, const Source& source) const {
    const Source file = Get().File(std::string(table));
    const Data* value = file.data.Find(source.data.text());
    if (!value) {
        // The error names the place that uses the constant, not the table.
        source.Fail(fmt::format("\"{}\" is not in {}.json", source.data.text(), table));
    }
    Source constant = file.Member(source.data.text(), *value);
    constant.links = nullptr; // constants are plain values, so they cannot form a cycle
    return constant;
}

void ContentStore::RequireResource(const Source& source) const {
    source.Expect(Data::Kind::Text);
    // A file already parsed needs no search on disk. Nothing is loaded here.
    if (!_files.contains(source.data.text()) && !Locate(source.data.text())) {
        source.Fail(fmt::format("there is no file \"{}.json\"", source.data.text()));
    }
}

// Without a "type" the wanted type itself is made, so a field of a concrete asset type can leave
// it out.
std::unique_ptr<Asset> ContentStore::CreateAsset(const Source& source, const TypeQuery& wanted) {
    const Data* type = source.data.Find("type");
    auto made = type ? ContentTypes::Create(type->text()) : ContentTypes::Create(wanted.type);
    // The first test also catches a null `made`, before the cast is asked about it.
    if (!dynamic_cast<Asset*>(made.get()) || !wanted.cast(made.get())) {
        source.Fail(type ? fmt::format("\"{}\" is not a kind of {}", type->text(), SimpleName(wanted.name))
                         : fmt::format("expected a reference to a {}, or a \"type\"", SimpleName(wanted.name)));
    }
    return std::unique_ptr<Asset>(static_cast<Asset*>(made.release()));
}

void ContentStore::ReadAsset(Asset& asset, const Source& source) {
    ReadFields(asset, {&source, 1}, "type");
    // `OnLoaded` runs once the fields are set; its errors are thrown again with the place in the
    // file.
    try {
        asset.OnLoaded();
    } catch (const DataError& error) {
        source.Fail(error.what());
    }
}
