/*
 * Queues scene loads and takes each through two successful steps of `Advance`: one builds the tree
 * outside `Scenes`, a later one hands it over.
 */
#include "Content/SceneLoading.h"

#include "Content/ContentStore.h"
#include "Content/LoadQueue.h"
#include "Content/TreeBuilder.h"
#include "Core/App.h"

namespace {

std::vector<void (*)()>& BeforeFirstLoad() {
    static std::vector<void (*)()> functions; // filled while the program starts, read-only afterwards
    return functions;
}

struct FirstLoad {
    bool begun = false;
};

}

bool SceneLoading::RunBeforeFirstLoad(void (*function)()) {
    BeforeFirstLoad().push_back(function);
    return true;
}

std::shared_ptr<SceneLoading> SceneLoading::Begin(std::string name, LoadSceneMode mode) {
    // The flag is set before the functions run, so a load begun by one of them does not run the
    // list again.
    if (!std::exchange(App::Get<FirstLoad>().begun, true)) {
        for (void (*function)() : BeforeFirstLoad()) {
            function();
        }
    }
    auto load = std::make_shared<SceneLoading>();
    load->_name = std::move(name);
    load->_mode = mode;
    App::Get<LoadQueue>().Add(load);
    return load;
}

bool SceneLoading::Advance() {
    if (!_tree) {
        Log::Guard([this] {
            TreeBuilder builder(ContentStore::Get());
            auto tree = builder.BuildObjects("Scenes/" + _name);
            builder.ReadComponents();
            tree->SetName(_name);
            _tree = std::move(tree);
            _progress = HeldProgress;
        });
        // `_tree` is assigned only once the components are read, so a fault anywhere before leaves
        // it null. The load then ends with its progress still at 0.
        _failed = !_tree;
        return _failed;
    }
    if (!allowActivation) {
        return false;
    }
    // Unloading comes before adding, or the new scene would be unloaded with the others.
    if (_mode == LoadSceneMode::Single) {
        Scenes::Get().UnloadAllNow();
    }
    Scenes::Get().Add(std::move(_tree));
    _progress = 1;
    return true;
}
