#pragma once

#include "KorvaltCore.CheatAndDebug/CheatAndDebugSettings.h"
#include "KorvaltCore.Game/API/ICheatPanelGUI.h"

namespace KorvaltCoreModules::CheatAndDebug {

class CheatAndDebugService;

/// The scrollable cheat panel, to which any system adds an entry that draws its own controls. An entry goes with its
/// owner, so the entries of a scene leave with it and a reload does not double them.
class CheatPanelGUI final : public Implements<Service, ICheatPanelGUI> {
public:
    /// Makes the backing canvas under the service's object; the panel starts closed.
    explicit CheatPanelGUI(CheatAndDebugService& cad);

    bool active() const override { return _active; }
    void SetActive(bool value) override;
    /// Draws the panel while it is open.
    void OnGUI() override;
    /// Higher priorities come first; entries of one priority keep the order in which they were added.
    void Add(Callback<float, float> onGui, int priority = 0) override;

    /// The entries whose owners are alive.
    int count() const;

private:
    struct Call {
        Callback<float, float> onGui;
        int priority = 0;
    };

    void DropEnded();
    void DrawPanel(float width, float height);
    void DrawEntries(float width, float height);

    CheatAndDebugSettings::CheatPanel _layout;
    Ref<SceneObject> _overlay;
    bool _active = false;
    std::vector<Call> _calls; // by descending priority
    Vector2 _scrollPosition;
};

}
