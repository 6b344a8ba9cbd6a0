/*
 * Puts loads by path on the `LoadQueue` and hands the result, or null, to the caller's callback.
 * Each queued step carries the callback's owner and its own copy of the path, so the reference
 * itself may go away before the step runs. Template loads that succeed are noted in
 * `LoadedTemplates`, which `IsLoaded` reads; `LoadAsset` notes nothing there.
 */
#include "Content/AssetReference.h"

#include "Content/LoadQueue.h"
#include "Content/Resources.h"
#include "Core/App.h"

namespace {

struct LoadedTemplates {
    std::set<std::string> paths;
};

SceneObject* LoadTemplate(const std::string& path) {
    auto* loaded = Resources::Load<SceneObject>(path);
    if (loaded) {
        App::Get<LoadedTemplates>().paths.insert(path);
    } else if (!Resources::Exists(path) || Resources::Check(path)) { // a broken file has been reported already
        Log::Error("There is no template at \"{}\".", path);
    }
    return loaded;
}

}

bool AssetReference::IsValid() const {
    return !_path.empty() && Resources::Exists(_path);
}

bool AssetReference::IsLoaded() const {
    return App::Get<LoadedTemplates>().paths.contains(_path);
}

void AssetReference::Load(Callback<SceneObject*> onLoaded) const {
    App::Get<LoadQueue>().Add({onLoaded.owner(), [path = _path, onLoaded] { onLoaded(LoadTemplate(path)); }});
}

void AssetReference::LoadAsset(const TypeQuery& wanted, Callback<void*> onLoaded) const {
    // Only the address of `wanted` is kept, so the query must live until the queue runs this.
    App::Get<LoadQueue>().Add({onLoaded.owner(), [path = _path, query = &wanted, onLoaded] {
                                   void* loaded = Resources::Load(path, *query);
                                   if (!loaded && (!Resources::Exists(path) || Resources::Check(path))) {
                                       Log::Error("There is no {} at \"{}\".", SimpleName(query->name), path);
                                   }
                                   onLoaded(loaded);
                               }});
}

void AssetReference::Instantiate(Transform* parent, Callback<SceneObject*> onInstantiated) const {
    Load({onInstantiated.owner(), [parent = Ref(parent), onInstantiated](SceneObject* loaded) {
              if (!parent.IsDestroyed()) {
                  onInstantiated(loaded ? ::Instantiate(loaded, parent) : nullptr);
              }
          }});
}

// A path to a missing file is refused while the content is read, though the file is not loaded
// until asked for.
void FieldCodec<AssetReference>::Read(AssetReference& reference, const Source& source) {
    if (!source.data.Is(Data::Kind::Null)) {
        source.Expect(Data::Kind::Text);
        if (source.links) {
            source.links->RequireResource(source);
        }
    }
    reference = AssetReference(source.data.text());
}
