/*
 * Keeps a list of labels under ids and draws them in each debug GUI pass. The static accessor
 * makes the drawer on demand and stores it with the app, so callers need no setup.
 */
#include "KorvaltCore.Plugins/DebugUtils/DebugDrawer.h"

#include "Core/App.h"
#include "Core/Fields.h"

namespace KorvaltCore::Tools {

namespace {

/// The app's one drawer.
struct DebugDrawerInstance {
    Ref<DebugDrawer> drawer;
};

}

CONTENT_TYPE(DebugDrawer);

DebugDrawer* DebugDrawer::instance() {
    Ref<DebugDrawer>& drawer = App::Get<DebugDrawerInstance>().drawer;
    if (!drawer) {
        SceneObject* object = SceneObject::Create("DebugDrawer");
        // Without this a scene load would take the drawer and its labels with it.
        object->KeepAcrossLoads();
        drawer = object->AddComponent<DebugDrawer>();
    }
    return drawer.get();
}

void DebugDrawer::Describe(Fields& fields) {
    fields("_skin", _skin);
    fields("_scale", _scale);
}

void DebugDrawer::Label(const DebugLabelId& id, std::string label) {
    // Replacing the text in place keeps a label on its line when it is updated every frame.
    if (const auto found = std::ranges::find(_labels, id, &std::pair<DebugLabelId, std::string>::first);
        found != _labels.end()) {
        found->second = std::move(label);
    } else {
        _labels.emplace_back(id, std::move(label));
    }
}

void DebugDrawer::Awake() {
    DebugGui::Get().Listen({this, &DebugDrawer::OnGui});
}

void DebugDrawer::Start() {
    constexpr std::array Samples{"Hello", "World", "1111", "2222", "3333", "4444"};
    // The samples take the ids 1 to 6, so a label drawn later under one of these numbers replaces
    // its sample.
    for (std::int64_t key = 1; const char* sample : Samples) {
        Label(key++, sample);
    }
}

void DebugDrawer::OnGui() {
    // The listener stays registered while the component is disabled, so the check is made here.
    if (!isActiveAndEnabled()) {
        return;
    }
    DebugGui& gui = DebugGui::Get();
    gui.SetSkin(_skin.get());
    for (const auto& [id, label] : _labels) {
        gui.Label(label);
    }
}

}
