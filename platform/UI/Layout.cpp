/*
 * Gathers the objects whose layout has changed and rebuilds each from the outermost one that
 * depends on it. Marking an object climbs to that root and queues it once; the frame's layout
 * phase, or an earlier call to `RebuildDirty`, works the queue off. A rebuild finishes the
 * horizontal axis before it starts the vertical one, and on each axis measures from the children
 * up and then arranges from the parents down.
 */
#include "UI/Layout.h"

#include "Core/App.h"
#include "UI/LayoutElement.h"
#include "UI/LayoutGroup.h"

namespace {

/// A rebuild may dirty further layouts; any that keep on doing so carry on in the next frame.
constexpr int MaxRoundsPerFrame = 8;

// Walks by index and rereads the size, because a visit may change the component list.
template <class T, class Visit>
void ForEachEnabled(const SceneObject& object, Visit visit) {
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        Component* component = object.components()[i].get();
        if (auto* wanted = dynamic_cast<T*>(component); wanted && component->isActiveAndEnabled()) {
            visit(*wanted);
        }
    }
}

template <class T>
bool HasEnabled(const SceneObject& object) {
    bool found = false;
    ForEachEnabled<T>(object, [&](T&) { found = true; });
    return found;
}

/// The outermost object whose layout depends on this one, or null if there is no layout to do.
SceneObject* LayoutRootOf(const SceneObject& object) {
    if (!object.activeInHierarchy()) {
        return nullptr;
    }
    const Transform* root = object.transform();
    // Climbs only through an unbroken chain of enabled groups; a parent without one ends it, even
    // if another group sits higher up.
    while (root->parent() && HasEnabled<LayoutGroup>(*root->parent()->sceneObject())) {
        root = root->parent();
    }
    return HasEnabled<ILayoutController>(*root->sceneObject()) ? root->sceneObject() : nullptr;
}

// Children count only under an enabled group. Anything below an object without one is not reached
// from here and needs a root of its own.
template <class Visit>
void ForEachArrangedChild(const SceneObject& object, Visit visit) {
    if (HasEnabled<LayoutGroup>(object)) {
        for (std::size_t i = 0; i < object.children().size(); ++i) {
            visit(*object.children()[i]);
        }
    }
}

// Children go first because a group's wishes can depend on theirs. Elements calculate before
// controllers fit, since a fitter reads the sizes just calculated.
void Measure(const SceneObject& object, int axis) {
    ForEachArrangedChild(object, [&](const SceneObject& child) { Measure(child, axis); });
    ForEachEnabled<ILayoutElement>(object, [&](ILayoutElement& element) { element.CalculateLayoutInput(axis); });
    ForEachEnabled<ILayoutController>(object, [&](ILayoutController& controller) { controller.FitSelf(axis); });
}

// The reverse order of `Measure`: a child's controllers divide the room that its parent has just
// given it.
void Arrange(const SceneObject& object, int axis) {
    ForEachEnabled<ILayoutController>(object, [&](ILayoutController& controller) { controller.SetLayout(axis); });
    ForEachArrangedChild(object, [&](const SceneObject& child) { Arrange(child, axis); });
}

// An empty optional compares below any number, so `max` skips unanswered questions: 80, empty and
// 120 give 120. A `LayoutElement` that says 50 makes it 50, though one that leaves this particular
// size empty leaves the others' answer standing.
std::optional<float> Asked(const RectTransform& rect, int axis, std::optional<float> LayoutSizes::* which) {
    std::optional<float> asked;
    std::optional<float> authored;
    ForEachEnabled<ILayoutElement>(*rect.sceneObject(), [&](ILayoutElement& element) {
        auto& best = dynamic_cast<LayoutElement*>(&element) ? authored : asked;
        best = std::max(best, element.GetLayoutSizes(axis).*which);
    });
    return authored ? authored : asked;
}

class LayoutQueue final : public Object {
public:
    LayoutQueue() { App::Current().On(FramePhase::Layout).Add(this, &LayoutQueue::RebuildDirty); }

    void Add(SceneObject* root) {
        // A root already waiting is not queued again, so many changes in one frame cost one
        // rebuild.
        if (root && std::ranges::find(_dirty, root, &Ref<SceneObject>::get) == _dirty.end()) {
            _dirty.emplace_back(root);
        }
    }

    void Rebuild(const SceneObject& root) {
        // The previous root is kept and put back afterwards, because `RebuildNow` can be called
        // from within a running rebuild.
        const SceneObject* outer = std::exchange(_rebuilding, &root);
        Log::Guard([&] {
            for (int axis = 0; axis < 2; ++axis) {
                Measure(root, axis);
                Arrange(root, axis);
            }
        });
        _rebuilding = outer;
    }

    void RebuildDirty() {
        // A call made during a rebuild returns at once, which keeps `_due` from being swapped
        // while it is walked.
        for (int round = 0; round < MaxRoundsPerFrame && !_dirty.empty() && !_rebuilding; ++round) {
            // Marks made during this round land in the emptied `_dirty` and wait for the next
            // round.
            _due.swap(_dirty);
            for (const Ref<SceneObject>& root : _due) {
                if (root) {
                    Rebuild(*root);
                }
            }
            _due.clear();
        }
    }

    const SceneObject* rebuilding() const { return _rebuilding; }

private:
    std::vector<Ref<SceneObject>> _dirty;
    std::vector<Ref<SceneObject>> _due;
    const SceneObject* _rebuilding = nullptr;
};

}

void Layout::MarkDirty(const SceneObject& object) {
    if (SceneObject* root = LayoutRootOf(object)) {
        App::Get<LayoutQueue>().Add(root);
    }
}

void Layout::NoteResized(const SceneObject& object) {
    // Only a resize under the root now being rebuilt is ignored; one that belongs to another root
    // is queued as usual.
    if (SceneObject* root = LayoutRootOf(object); root && root != App::Get<LayoutQueue>().rebuilding()) {
        App::Get<LayoutQueue>().Add(root);
    }
}

// Rebuilds from exactly this object, without climbing to its layout root, and leaves the queue as
// it is.
void Layout::RebuildNow(const RectTransform& rect) {
    App::Get<LayoutQueue>().Rebuild(*rect.sceneObject());
}

void Layout::RebuildDirty() {
    App::Get<LayoutQueue>().RebuildDirty();
}

bool Layout::IsRebuilding() {
    return App::Get<LayoutQueue>().rebuilding() != nullptr;
}

float Layout::PreferredSize(const RectTransform& rect, int axis) {
    return Asked(rect, axis, &LayoutSizes::preferred).value_or(rect.size()[axis]);
}

// With no answer the weight is 0, so the object asks for no spare room.
float Layout::FlexibleSize(const RectTransform& rect, int axis) {
    return Asked(rect, axis, &LayoutSizes::flexible).value_or(0);
}
