/*
 * Pulls a chain of followers along in fixed steps: the base class drops null entries and refuses
 * duplicates, and the snake variant moves followers in list order, so each one after the first
 * chases the position its predecessor has just been given.
 */
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/RunFollowController.h"

#include "Core/Nlerp.h"
#include "Core/Time.h"
#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(RunFollower);

void RunFollowController::FixedTick() {
    if (enable) {
        std::erase(followers, nullptr);
        UpdateInternal(Time::deltaTime());
    }
}

void RunFollowController::AddFollower(RunFollower* follower) {
    if (std::find(followers.begin(), followers.end(), follower) == followers.end()) {
        followers.emplace_back(follower);
    }
}

void SnakeRunFollowController::UpdateInternal(float dt) {
    const SnakeRunFollowSettings& settings = *SnakeRunFollowSettings::def();
    const Transform* leader = followee;
    for (const auto& follower : followers) {
        Transform* own = follower->transform();
        if (const float gap = leader ? glm::distance(own->position(), leader->position()) : 0; gap > 0) {
            // From the set distance on, the step is speed * dt whatever the gap: at gap 4, t is a
            // quarter of speed * dt, and a quarter of 4 is 1. Nearer than that, the step shrinks
            // with the gap.
            const float t = (gap < settings.distance ? gap / settings.distance : 1 / gap) * settings.speed * dt;
            own->SetPositionAndRotation(Math::Lerp(own->position(), leader->position(), t),
                                        Math::Nlerp(own->rotation(), leader->rotation(), t));
        }
        leader = own;
    }
}

}
