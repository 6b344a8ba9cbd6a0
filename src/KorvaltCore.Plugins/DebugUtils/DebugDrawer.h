#pragma once

#include "DebugUI/DebugGui.h"
#include "Scene/SceneObject.h"

#include <variant>

namespace KorvaltCore::Tools {

class DebugItem {};

class LabelDebugItem : public DebugItem {
public:
    void Draw() {}
};

/// What a label of the drawer is stored under: a number, a name or an object.
struct DebugLabelId {
    DebugLabelId(std::integral auto number) : key(static_cast<std::int64_t>(number)) {}
    DebugLabelId(std::string_view name) : key(std::string(name)) {}
    DebugLabelId(const char* name) : key(std::string(name)) {}
    DebugLabelId(const Object* object) : key(object) {}

    bool operator==(const DebugLabelId&) const = default;

    std::variant<std::int64_t, std::string, const Object*> key;
};

/// Lists texts over the game, one below the other, until the app ends. The one drawer is made on first use.
///
///     DebugDrawer::DrawLabel(this, fmt::format("speed {:.1f}", speed));
class DebugDrawer final : public Component {
public:
    static DebugDrawer* instance();
    /// Stores the text under the id, or replaces what was stored there.
    static void DrawLabel(const DebugLabelId& id, std::string_view label) { instance()->Label(id, std::string(label)); }

    void Describe(Fields& fields) override;

    void Label(const DebugLabelId& id, std::string label);
    /// Kept for callers that hand over a text to make later; it shows nothing.
    void Label(std::string_view /*label*/, const std::function<std::string()>& /*value*/) {}

private:
    void Awake() override;
    void Start() override;
    void OnGui();

    Ref<GuiSkin> _skin;
    float _scale = 1;                                          // not used
    std::vector<std::pair<DebugLabelId, std::string>> _labels; // in the order they were first stored
};

}
