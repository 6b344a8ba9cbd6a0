#pragma once

#include "Core/Callback.h"
#include "Core/Fields.h"
#include "Core/TypeName.h"
#include "Scene/SceneObject.h"

/// Names a template that is loaded only when it is asked for. Content writes its path. Completions come at the start of
/// a later frame, never inside the call; if loading failed, which is logged, they are given null.
///
///     fields("templateRef", templateRef);
///     templateRef.Load({this, [this](SceneObject* loaded) { Open(loaded); }});
///     levelRef.Instantiate(transform(), {this, &LevelManager::OnInstantiated});
///     spriteRef.LoadAsset<Sprite>({this, [this](Sprite* sprite) { image->sprite = sprite; }});
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string path) : _path(std::move(path)) {}

    /// The path, which is also the asset's id.
    const std::string& path() const { return _path; }
    /// Whether it names a file that exists.
    bool IsValid() const;
    /// Whether a load of that template, through any reference, has succeeded in this run of the app.
    bool IsLoaded() const;

    void Load(Callback<SceneObject*> onLoaded) const;
    /// Loads an asset of another kind, such as a sprite, in the same way; the completion is given null if the path
    /// holds no such asset.
    template <class T>
    void LoadAsset(Callback<T*> onLoaded) const {
        LoadAsset(TypeQuery::Of<T>(),
                  Callback<void*>(onLoaded.owner(), [onLoaded](void* loaded) { onLoaded(static_cast<T*>(loaded)); }));
    }
    void LoadAsset(const TypeQuery& wanted, Callback<void*> onLoaded) const;
    /// The copy is not injected. Nothing is made or called if the callback's owner or the parent is gone by then.
    void Instantiate(Transform* parent, Callback<SceneObject*> onInstantiated) const;
    /// Destroys an instance that `Instantiate` made.
    static void ReleaseInstance(SceneObject* instance) { instance->Destroy(); }

    bool operator==(const AssetReference&) const = default;

private:
    std::string _path;
};

template <>
struct FieldCodec<AssetReference> {
    static void Read(AssetReference& reference, const Source& source);
    static Data Write(const AssetReference& reference) { return reference.path(); }
};
