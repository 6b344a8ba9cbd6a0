#pragma once

#include "Core/Fields.h"
#include "Scene/SceneObject.h"

#include <filesystem>

/// Reads content files, and owns the templates and assets made from them. The game goes through `Resources`. Whatever
/// is wrong with a file is thrown as a `DataError`.
class ContentStore final : public Links {
public:
    static ContentStore& Get();

    std::optional<std::filesystem::path> Locate(std::string_view path) const;
    /// The parsed file, which must exist.
    Source File(const std::string& path);
    /// The asset or the template root that the file holds.
    Object& Load(const std::string& path);
    bool HasFailed(const std::string& path) const;

    /// The resource itself, or the component of a template's root, that is of the wanted type.
    static void* Match(Object& resource, const TypeQuery& wanted);

    void* Resolve(const Source& source, const TypeQuery& wanted) const override;
    Source Constant(std::string_view table, const Source& source) const override;
    void RequireResource(const Source& source) const override;

private:
    struct Resource {
        std::unique_ptr<Object> object;
        std::optional<std::string> failure;
    };

    static std::unique_ptr<Asset> CreateAsset(const Source& source, const TypeQuery& wanted);
    static void ReadAsset(Asset& asset, const Source& source);

    std::map<std::string, Data, std::less<>> _files;
    std::map<std::string, Resource, std::less<>> _resources;
    std::vector<std::unique_ptr<Asset>> _assetsWrittenInPlace;
};
