#pragma once

#include "Core/Routine.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"

namespace KorvaltCore::Game {

class EngineEventProvider;

/// Runs the routines of a scene's services, keyed by an id object so that they can be stopped together.
class RoutineRunner final : public Implements<InSceneController, IDisposable> {
public:
    void Inject(Injector& inject) override;
    void Dispose() override;

    RoutineHandle Run(Routine routine) { return Run(this, std::move(routine)); }
    RoutineHandle Run(Owner id, Routine routine, std::same_as<bool> auto single) {
        return Run(std::move(id), std::move(routine), {}, single);
    }
    /// A single routine first stops, with a warning, whatever its id is running.
    RoutineHandle Run(Owner id, Routine routine, std::string label = {}, bool single = false);
    /// The result gives the routine's handle once the frame has passed, and an empty one before.
    std::function<RoutineHandle()> RunNextFrame(Owner id, Routine routine, std::string label = {}, bool single = false);
    void Stop(const Owner& id);

private:
    struct RoutineData {
        Owner id;
        RoutineHandle handle;
        std::string label;
    };

    Routine RunAfterFrame(Owner id, Routine routine, std::string label, bool single,
                          std::shared_ptr<RoutineHandle> started);

    Ref<EngineEventProvider> uep;

    std::vector<RoutineData> _activeRoutines; // in the order they were started
    bool _disposed = false;
};

}
