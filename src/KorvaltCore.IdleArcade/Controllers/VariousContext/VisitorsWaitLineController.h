#pragma once

#include "Core/Routine.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.IdleArcade/Module.h"
#include "Scene/Transform.h"

#include <deque>

namespace KorvaltCore::IdleArcade {

class VisitorCharacterModel;
class VisitorCharacterView;

/// A queue of wait points, the first at its front, and the walking that moves visitors along it. Each user gets its
/// own.
class VisitorsWaitLineController final : public ControllerInternal {
public:
    /// It lives as long as the line.
    struct WaitPoint {
        bool IsFree() const { return !visitorModel; }

        int index = 0;
        Vector3 position;
        Ref<VisitorCharacterModel> visitorModel;
    };

    /// A visitor, and the point it holds or is heading for.
    struct VisitorWrapper {
        VisitorPtr visitorModel;
        WaitPoint* waitPoint = nullptr;
    };
    using WrapperPtr = std::shared_ptr<VisitorWrapper>;

    void SetPointPositions(const std::vector<Vector3>& positions);
    Vector3 actionPosition() const { return _actionPoint.position; }
    void SetActionPosition(Vector3 position) { _actionPoint.position = position; }
    int pointsCount() const { return static_cast<int>(waitPoints.size()); }

    /// -1 if it holds none.
    int GetIndexOfWaitPointByVisitor(const VisitorPtr& visitor) const;
    void CleanPointByVisitor(const VisitorPtr& visitor);
    /// The free points behind the last visitor.
    int CountFree() const;
    int CountBusy() const { return pointsCount() - CountFree(); }
    bool HasFree() const;

    /// The frontmost free point, or null.
    WaitPoint* GetFirstFreeWaitPoint();
    WaitPoint* GetLastWaitPoint() { return waitPoints.empty() ? nullptr : &waitPoints.back(); }
    /// The frontmost free point, else the last one although it is held.
    WaitPoint* GetFreeWaitPoint();
    /// The point just behind the last visitor, or null.
    WaitPoint* GetFirstFreeWaitPointFromBack();
    /// As far forward as a visitor can move up from there without passing anyone, or null.
    WaitPoint* GetNextWaitPointIfFree(const WaitPoint* point);

    void SetActionPointBusy() { isActionPointBusy = true; }
    void ResetActionPoint(const VisitorPtr& visitor);
    static void SetMoving(VisitorCharacterView* view, bool moving);

    // The caller runs these as the visitor's routine. A `lookAt` transform gives the direction to face on arrival.

    /// Joins the line at the wrapper's point, and keeps moving up for as long as the check holds.
    Routine WalkToLineAndWait(WrapperPtr wrapper, Ref<Transform> lookAtObjectDirectionLine,
                              Action reachedWaitPointCallback, Predicate isNeedToWaitCheck);
    /// Queues, and ends at the action point, which the visitor then holds until `ResetActionPoint`.
    Routine WalkInLineAndToActionPoint(VisitorPtr visitorModel, Ref<Transform> lookAtObjectDirectionLine,
                                       bool walkAtStart = true, WaitPoint* waitPoint = nullptr,
                                       Ref<Transform> lookAtObjectDirectionAction = {});
    Routine GoToActionPoint(WrapperPtr wrapper, Ref<Transform> lookAtObjectDirection);
    Routine WalkTo(WrapperPtr wrapper, Ref<Transform> lookAtObjectDirection, bool checkIsNextFree,
                   Predicate checkIsNeedToInterrupt = {});
    Routine MoveTo(Ref<VisitorCharacterView> view, Vector3 position, Ref<Transform> lookAtObjectDirection);

    std::deque<WaitPoint> waitPoints;
    /// The front point is itself where a visitor is served.
    bool isActionAndFirstPointTheSame = false;
    bool isActionPointBusy = false;

private:
    Routine JoinFullLine(WrapperPtr wrapper, Ref<Transform> lookAt);
    Routine QueueUntilServed(WrapperPtr wrapper, Ref<Transform> lookAt);
    Routine PlaceOnPoint(WrapperPtr wrapper, Ref<Transform> lookAt);
    /// True if there was a point to move up to.
    bool MoveUp(VisitorWrapper& wrapper);
    static void Release(const VisitorWrapper& wrapper);
    bool IsNextToBeServed(const VisitorWrapper& wrapper) const {
        return wrapper.waitPoint->index == 0 && !isActionPointBusy;
    }

    WaitPoint _actionPoint;
};

}
