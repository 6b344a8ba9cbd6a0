/*
 * Hands out places to stroll to and works out where to look from each. Initialize gathers the
 * rooms' points and exhibition parts once; each request then filters the points into a shared
 * scratch list, picks one at random, notes it as recent and marks it held. The filter loosens step
 * by step when nothing passes.
 */
#include "GameCore.GameScene/Controllers/SceneContext/VisitorStrollingPointProvider.h"

#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionSlotUnitView.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionStage.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionUnitView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/Room.h"
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorCharacterView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorPoints.h"
#include "KorvaltCore.IdleArcade/Models/VisitorCharacterModel.h"
#include "KorvaltCore.Plugins/Extensions/ArrayExtensions.h"
#include "Scene/SceneObject.h"

namespace GameCore::GameScene {

namespace {

constexpr float SamePlaceDistance = 0.00001f;

}

void VisitorStrollingPointProvider::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(rooms);
}

void VisitorStrollingPointProvider::Initialize() {
    for (Room* room : *rooms) {
        VisitorStrollPoints* strollPoints = room->GetComponentInChildren<VisitorStrollPoints>(true);
        if (!strollPoints) {
            Log::Warning("Room {} doesn't have VisitorStrollPoints", room->id());
            // A room without stroll points gets no entry in _rooms, and no point refers to it.
            continue;
        }
        std::vector<ExhibitionStage*> stages = room->GetComponentsInChildren<ExhibitionStage>(true);
        _rooms.push_back({room, ToRefs(room->GetComponentsInChildren<ExhibitionUnitView>(true)),
                          ToRefs(room->GetComponentsInChildren<ExhibitionSlotUnitView>(true)),
                          stages.empty() ? nullptr : stages.front()});
        for (const Ref<PointsCollector>& collector : strollPoints->pointsCollector()) {
            for (const Vector3& position : collector->GetPoints()) {
                _strollPoints.push_back({room, nullptr, position, {}});
            }
        }
    }
}

// Null for a room that was not listed. Callers that start from a stroll point may dereference the
// result, since Initialize lists a room before it adds that room's points.
const VisitorStrollingPointProvider::RoomPlaces* VisitorStrollingPointProvider::PlacesOf(const Room* room) const {
    const auto found = std::ranges::find(_rooms, room, [](const RoomPlaces& places) { return places.room.get(); });
    return found == _rooms.end() ? nullptr : &*found;
}

bool VisitorStrollingPointProvider::HasOpenedExhibition(const RoomPlaces& places) const {
    return std::ranges::any_of(places.exhibitions, [](const Ref<ExhibitionUnitView>& exhibition) {
        return exhibition->sceneObject()->activeInHierarchy() && exhibition->isActive;
    });
}

// Held points and rooms that are closed or have no opened exhibition are refused under every rule.
// All also refuses near and recent points, AllowRecent refuses just the near ones, and AllowNear
// neither.
void VisitorStrollingPointProvider::CollectCandidates(Vector3 visitorPosition, Rules rules) {
    _cache.clear();
    for (StrollPoint& point : _strollPoints) {
        if (point.visitorModel || !point.room->isActive || !HasOpenedExhibition(*PlacesOf(point.room))) {
            continue;
        }
        // A point exactly MinDistance away still counts as near.
        if (rules != Rules::AllowNear && glm::distance(point.position, visitorPosition) <= MinDistance) {
            continue;
        }
        if (rules == Rules::All && std::ranges::find(_lastPoints, &point) != _lastPoints.end()) {
            continue;
        }
        _cache.push_back(&point);
    }
}

VisitorStrollingPointProvider::StrollPoint*
VisitorStrollingPointProvider::GetPointAndOccupy(const VisitorPtr& visitorModel) {
    const Vector3 visitorPosition = visitorModel->view->transform()->position();
    // Strictest first, stopping at the first rule that yields a candidate. If the only free point
    // is 1 unit away, the first two passes come back empty and the third finds it.
    for (const Rules rules : {Rules::All, Rules::AllowRecent, Rules::AllowNear}) {
        CollectCandidates(visitorPosition, rules);
        if (!_cache.empty()) {
            break;
        }
    }
    StrollPoint* point = ArrayExtensions::Random(_cache);
    if (!point) {
        return nullptr;
    }

    // Removing an earlier entry first keeps each point in the list once and moves a reused one to
    // the newest end.
    std::erase(_lastPoints, point);
    _lastPoints.push_back(point);
    if (std::ssize(_lastPoints) > LastPointsCount) {
        // Drops the oldest entries: with six in the list, end minus 5 is the second one, so just
        // the first goes.
        _lastPoints.erase(_lastPoints.begin(), _lastPoints.end() - LastPointsCount);
    }

    const Vector3 toTarget = GetLookTarget(*point) - point->position;
    // Normalizing a zero vector would divide by zero, so a target on the point itself gives a zero
    // direction.
    point->lookDirection = glm::length(toTarget) < SamePlaceDistance ? Vectors::Zero : glm::normalize(toTarget);
    // From here the point is refused to others for as long as visitorModel is set; this class
    // doesn't clear it.
    point->visitorModel = visitorModel.get();
    return point;
}

// Prefers the nearest active slot with an item, then the nearest active slot of any kind, then the
// room's first stage. A filled slot 6 units away wins over an empty one at 2. With none of these
// the point itself is returned, which leads to a zero look direction.
Vector3 VisitorStrollingPointProvider::GetLookTarget(const StrollPoint& point) const {
    const RoomPlaces& places = *PlacesOf(point.room); // every point lies in a listed room
    const auto nearest = [&](bool filledOnly) -> ExhibitionSlotUnitView* {
        ExhibitionSlotUnitView* best = nullptr;
        float bestDistance = 0;
        for (const Ref<ExhibitionSlotUnitView>& slot : places.slots) {
            if (!slot->isActive || (filledOnly && !(slot->model && slot->model->IsFilled()))) {
                continue;
            }
            const float distance = glm::distance(slot->transform()->position(), point.position);
            // The first match is taken whatever its distance; on a tie the earlier slot stays.
            if (!best || distance < bestDistance) {
                best = slot;
                bestDistance = distance;
            }
        }
        return best;
    };
    if (ExhibitionSlotUnitView* slot = nearest(true)) {
        return slot->transform()->position();
    }
    if (ExhibitionSlotUnitView* slot = nearest(false)) {
        return slot->transform()->position();
    }
    return places.firstStage ? places.firstStage->transform()->position() : point.position;
}

}
