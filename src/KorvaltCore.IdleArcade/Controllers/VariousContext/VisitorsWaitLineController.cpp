/*
 * Moves visitors up a line of wait points, where index 0 is the front, and on to the action point.
 * WalkInLineAndToActionPoint gives a visitor a point, or lets it join a full line, then queues it
 * until it is served; WalkToLineAndWait only queues it, until a predicate ends the wait. A point
 * is held through its visitorModel. The routines for one visitor share a VisitorWrapper, so a
 * point changed by MoveUp in the middle of a walk is known to all of them.
 */
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/VisitorsWaitLineController.h"

#include "Core/Time.h"
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorCharacterView.h"
#include "KorvaltCore.IdleArcade/Models/VisitorCharacterModel.h"
#include "Tweening/Ease.h"

namespace KorvaltCore::IdleArcade {

namespace {

constexpr float LookAheadSeconds = 0.25f;
constexpr float StepIntoPlaceSeconds = 0.5f;

}

using WaitPoint = VisitorsWaitLineController::WaitPoint;

void VisitorsWaitLineController::SetPointPositions(const std::vector<Vector3>& positions) {
    for (const Vector3& position : positions) {
        // The index must match the place in waitPoints, because GetNextWaitPointIfFree uses it as
        // a subscript.
        waitPoints.push_back({pointsCount(), position});
    }
}

int VisitorsWaitLineController::GetIndexOfWaitPointByVisitor(const VisitorPtr& visitor) const {
    const auto found =
        std::ranges::find_if(waitPoints, [&](const WaitPoint& point) { return point.visitorModel == visitor.get(); });
    // A visitor that is still heading for the end of a full line holds no point and also gives -1.
    return found == waitPoints.end() ? -1 : found->index;
}

void VisitorsWaitLineController::CleanPointByVisitor(const VisitorPtr& visitor) {
    for (WaitPoint& point : waitPoints) {
        Release({visitor, &point});
    }
}

// Counts only the free points behind the last held one, not the gaps ahead of it: with five points
// and 0, 1 and 3 held, the result is 1, though point 2 is free as well.
int VisitorsWaitLineController::CountFree() const {
    return static_cast<int>(std::find_if_not(waitPoints.rbegin(), waitPoints.rend(), std::mem_fn(&WaitPoint::IsFree)) -
                            waitPoints.rbegin());
}

bool VisitorsWaitLineController::HasFree() const {
    return std::ranges::any_of(waitPoints, &WaitPoint::IsFree);
}

WaitPoint* VisitorsWaitLineController::GetFirstFreeWaitPoint() {
    const auto found = std::ranges::find_if(waitPoints, &WaitPoint::IsFree);
    return found == waitPoints.end() ? nullptr : &*found;
}

WaitPoint* VisitorsWaitLineController::GetFreeWaitPoint() {
    // With no free point this returns the last one, although another visitor holds it.
    return HasFree() ? GetFirstFreeWaitPoint() : GetLastWaitPoint();
}

WaitPoint* VisitorsWaitLineController::GetFirstFreeWaitPointFromBack() {
    // Null as soon as the last point is held, even with a gap further forward. Such gaps are left
    // to the visitors already in line, who close them through MoveUp.
    return CountFree() > 0 ? &waitPoints[CountBusy()] : nullptr;
}

WaitPoint* VisitorsWaitLineController::GetNextWaitPointIfFree(const WaitPoint* point) {
    WaitPoint* furthest = nullptr;
    // Searches towards the front and stops at the first held point, so nobody is overtaken: from
    // point 4, with 3 and 2 free and 1 held, the result is 2. A null point gives no result.
    for (int i = point ? point->index - 1 : -1; i >= 0 && waitPoints[i].IsFree(); --i) {
        furthest = &waitPoints[i];
    }
    return furthest;
}

void VisitorsWaitLineController::ResetActionPoint(const VisitorPtr& visitor) {
    isActionPointBusy = false;
    if (!waitPoints.empty()) {
        // When the front point is also the action point, the visitor has held it while being
        // served, so it is freed here.
        Release({visitor, &waitPoints.front()});
    }
}

void VisitorsWaitLineController::SetMoving(VisitorCharacterView* view, bool moving) {
    if (moving) {
        view->StartMoving();
    } else {
        view->StopMoving();
    }
    view->Moving(moving ? 1 : 0);
}

bool VisitorsWaitLineController::MoveUp(VisitorWrapper& wrapper) {
    WaitPoint* next = GetNextWaitPointIfFree(wrapper.waitPoint);
    if (next) {
        // Must come before the wrapper changes, since Release reads the old point from it.
        Release(wrapper);
        next->visitorModel = wrapper.visitorModel;
        wrapper.waitPoint = next;
    }
    return next != nullptr;
}

// A visitor that heads for the end of a full line does not hold that point, and must not free it.
void VisitorsWaitLineController::Release(const VisitorWrapper& wrapper) {
    if (wrapper.waitPoint->visitorModel == wrapper.visitorModel.get()) {
        wrapper.waitPoint->visitorModel = nullptr;
    }
}

Routine VisitorsWaitLineController::MoveTo(Ref<VisitorCharacterView> view, Vector3 position,
                                           Ref<Transform> lookAtObjectDirection) {
    co_await view->MoveToStandOnPointAndLookInDirection(position, lookAtObjectDirection->forward(),
                                                        StepIntoPlaceSeconds, Ease::Linear);
}

Routine VisitorsWaitLineController::WalkTo(WrapperPtr wrapper, Ref<Transform> lookAtObjectDirection,
                                           bool checkIsNextFree, Predicate checkIsNeedToInterrupt) {
    const Ref<VisitorCharacterView> view = wrapper->visitorModel->view;
    const Ref agent = view->pathAgent();
    SetMoving(view, true);
    agent->SetDestination(wrapper->waitPoint->position);

    for (float untilLookAhead = LookAheadSeconds; !agent->reachedDestination(); co_await NextFrame()) {
        if (checkIsNeedToInterrupt && checkIsNeedToInterrupt()) {
            // An interrupted walk ends before the step into place and before the movement is
            // switched off.
            co_return;
        }
        untilLookAhead -= Time::deltaTime();
        if (checkIsNextFree && untilLookAhead <= 0) {
            untilLookAhead = LookAheadSeconds;
            // Looks for a better point four times a second, so a visitor can change its goal
            // without first stopping at the old one.
            if (MoveUp(*wrapper)) {
                agent->SetDestination(wrapper->waitPoint->position);
            }
        }
    }
    // The position is read from the wrapper again, because MoveUp may have replaced the point
    // during the walk.
    co_await MoveTo(view, wrapper->waitPoint->position, lookAtObjectDirection);
    SetMoving(view, false);
}

// The wrapper must already have a point, and isNeedToWaitCheck must be callable. Only the callback
// may be empty.
Routine VisitorsWaitLineController::WalkToLineAndWait(WrapperPtr wrapper, Ref<Transform> lookAtObjectDirectionLine,
                                                      Action reachedWaitPointCallback, Predicate isNeedToWaitCheck) {
    wrapper->visitorModel->view->SetPathFollowing(true);
    wrapper->waitPoint->visitorModel = wrapper->visitorModel;
    co_await WalkTo(wrapper, lookAtObjectDirectionLine, true);
    if (reachedWaitPointCallback) {
        reachedWaitPointCallback();
    }

    while (isNeedToWaitCheck()) {
        co_await Seconds(LookAheadSeconds);
        // Asked again after the pause, because the answer may have changed meanwhile and the
        // visitor should then not take a new point.
        if (isNeedToWaitCheck() && MoveUp(*wrapper)) {
            co_await WalkTo(wrapper, lookAtObjectDirectionLine, false, std::not_fn(isNeedToWaitCheck));
        }
    }
}

Routine VisitorsWaitLineController::WalkInLineAndToActionPoint(VisitorPtr visitorModel,
                                                               Ref<Transform> lookAtObjectDirectionLine,
                                                               bool walkAtStart, WaitPoint* waitPoint,
                                                               Ref<Transform> lookAtObjectDirectionAction) {
    const Ref<Transform> lookAt = lookAtObjectDirectionLine;
    // A point given by the caller is used as it is. Otherwise the search may give null, which
    // means that the line is full at its end.
    const auto wrapper = std::make_shared<VisitorWrapper>(
        VisitorWrapper{visitorModel, waitPoint ? waitPoint : GetFirstFreeWaitPointFromBack()});
    visitorModel->view->SetPathFollowing(true);
    if (!wrapper->waitPoint) {
        co_await JoinFullLine(wrapper, lookAt);
    }
    wrapper->waitPoint->visitorModel = visitorModel;

    // A visitor that is already next skips the queue and its first walk.
    if (!IsNextToBeServed(*wrapper)) {
        co_await (walkAtStart ? WalkTo(wrapper, lookAt, true) : PlaceOnPoint(wrapper, lookAt));
        co_await QueueUntilServed(wrapper, lookAt);
    }

    SetActionPointBusy();
    if (!isActionAndFirstPointTheSame) {
        // A separate action point lets the front point go now, so the line can close up during the
        // service. Otherwise the visitor keeps it until ResetActionPoint.
        Release(*wrapper);
    }
    if (!walkAtStart) {
        co_await PlaceOnPoint(wrapper, lookAt);
    }
    // Only a visitor placed directly on a front point that is also the action point is already
    // where it has to be.
    if (walkAtStart || !isActionAndFirstPointTheSame) {
        co_await GoToActionPoint(wrapper, lookAtObjectDirectionAction ? lookAtObjectDirectionAction : lookAt);
    }
}

Routine VisitorsWaitLineController::JoinFullLine(WrapperPtr wrapper, Ref<Transform> lookAt) {
    // The line needs at least one point: with none, size() - 1 wraps round and at() throws.
    wrapper->waitPoint = &waitPoints.at(waitPoints.size() - 1);
    // The last point is not claimed for this walk, as another visitor may hold it. The caller
    // claims it after the wait below.
    co_await WalkTo(wrapper, lookAt, true);
    // On the way it may have moved up to a point of its own.
    co_await Until([&] {
        return wrapper->waitPoint->IsFree() || wrapper->waitPoint->visitorModel == wrapper->visitorModel.get();
    });
}

Routine VisitorsWaitLineController::QueueUntilServed(WrapperPtr wrapper, Ref<Transform> lookAt) {
    for (bool isServed = false; !isServed;) {
        co_await Seconds(LookAheadSeconds);
        const bool movedUp = MoveUp(*wrapper);
        // Tested after MoveUp, since a new point can make this visitor the next one.
        isServed = IsNextToBeServed(*wrapper);
        if (isServed) {
            // Set in the same step as the test, before the walk suspends, so no other visitor's
            // routine runs between the two.
            SetActionPointBusy();
        }
        if (movedUp) {
            co_await WalkTo(wrapper, lookAt, false);
        }
    }
}

Routine VisitorsWaitLineController::PlaceOnPoint(WrapperPtr wrapper, Ref<Transform> lookAt) {
    const Ref<VisitorCharacterView> view = wrapper->visitorModel->view;
    // The agent gets the same goal as the step into place, so the two agree on where the visitor
    // ends up.
    view->pathAgent()->SetDestination(wrapper->waitPoint->position);
    co_await MoveTo(view, wrapper->waitPoint->position, lookAt);
}

Routine VisitorsWaitLineController::GoToActionPoint(WrapperPtr wrapper, Ref<Transform> lookAtObjectDirection) {
    // A separate action point is not part of waitPoints, so the searches for free points do not
    // see it. Its use is marked by SetActionPointBusy instead.
    wrapper->waitPoint = isActionAndFirstPointTheSame ? &waitPoints.at(0) : &_actionPoint;
    // Looking ahead is off, because the visitor has left the queue and must not be moved to
    // another point.
    co_await WalkTo(wrapper, lookAtObjectDirection, false);
}

}
