/*
 * Starts routines under an owner id and remembers their handles, so that they can be stopped by id
 * or all together when the scene ends. Finished routines stay in the list until the next Run
 * clears them out. Once disposed, it starts nothing more through Run, which then returns an empty
 * handle.
 */
#include "KorvaltCore.Game/Controllers/RoutineRunner.h"

#include "KorvaltCore.Game/Misc/EngineEventProvider.h"

namespace KorvaltCore::Game {

void RoutineRunner::Inject(Injector& inject) {
    InSceneController::Inject(inject);
    inject(uep);
}

void RoutineRunner::Dispose() {
    _disposed = true;
    // The list is emptied before anything is stopped, so the loop walks a private copy that no
    // call made during a stop can change.
    for (const RoutineData& routine : std::exchange(_activeRoutines, {})) {
        routine.handle.Stop();
    }
}

RoutineHandle RoutineRunner::Run(Owner id, Routine routine, std::string label, bool single) {
    if (_disposed) {
        return {};
    }
    // Clears finished routines first, so that a single routine is not held up against one that has
    // already ended.
    std::erase_if(_activeRoutines, [](const RoutineData& data) { return !data.handle.IsRunning(); });
    if (const auto other = std::ranges::find(_activeRoutines, id, &RoutineData::id);
        single && other != _activeRoutines.end()) {
        Log::Warning("You are trying to run coroutine with label <b>{0}</b> that uses id <b>{1}</b> and declared to be "
                     "single. There is such id used with label <b>{2}</b>.",
                     label, id.ToString(), other->label);
        Stop(id);
    }
    // Recorded before its first step, which may already hand the id over to another routine.
    return uep->StartRoutine(std::move(routine), [&](const RoutineHandle& handle) {
        _activeRoutines.push_back({id, handle, std::move(label)});
    });
}

std::function<RoutineHandle()> RoutineRunner::RunNextFrame(Owner id, Routine routine, std::string label, bool single) {
    auto started = std::make_shared<RoutineHandle>();
    uep->StartRoutine(RunAfterFrame(std::move(id), std::move(routine), std::move(label), single, started));
    // The real handle exists only after the next frame, so the caller gets a function to ask for
    // it; until then it returns an empty handle.
    return [started] { return *started; };
}

Routine RoutineRunner::RunAfterFrame(Owner id, Routine routine, std::string label, bool single,
                                     std::shared_ptr<RoutineHandle> started) {
    co_await NextFrame();
    *started = Run(std::move(id), std::move(routine), std::move(label), single);
}

void RoutineRunner::Stop(const Owner& id) {
    const Owner key = id; // stopping a routine may free what the argument refers to
    // Goes by index and reads the size anew each time, because stopping a routine may lead to a
    // Run that changes the list. Entries stay in place, for Run to remove later.
    for (std::size_t i = 0; i < _activeRoutines.size(); ++i) {
        if (_activeRoutines[i].id == key) {
            _activeRoutines[i].handle.Stop();
        }
    }
}

}
