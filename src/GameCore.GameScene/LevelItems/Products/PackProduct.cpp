/*
 * Opens a crate by shaking it, bursting its panels apart and shrinking them, and puts it together
 * again for another use. The panels' first positions and angles are recorded before anything moves
 * them, and restoring depends on that record. The isOpening flag keeps a second opening or a panel
 * reset from cutting into a running sequence.
 */
#include "GameCore.GameScene/LevelItems/Products/PackProduct.h"

#include "Core/Random.h"
#include "KorvaltCore.Plugins/Animations/ShakeAnimations.h"
#include "Physics/Rigidbody.h"
#include "Tweening/Tween.h"

namespace GameCore::GameScene {

CONTENT_TYPE(CrateProduct);

// Resets the root's scale and rotation but not its position, which stays as it is.
void PackProduct::Restore() {
    transform()->SetLocalScale(Vector3(1));
    transform()->SetLocalRotation(Quaternion(1, 0, 0, 0));
    SetEnableColliders(true);
    RestoreInternal();
}

void CrateProduct::Describe(Fields& fields) {
    PackProduct::Describe(fields);
    fields("_sides", _sides);
    fields("_openForce", _openForce);
}

void CrateProduct::Awake() {
    RememberOrigins();
}

void CrateProduct::RememberOrigins() {
    // The first record stands. Recording again after a burst would take the scattered panels for
    // the assembled crate.
    if (!_sidesOriginPositions.empty()) {
        return;
    }
    for (const BoxCollider* side : _sides) {
        _sidesOriginPositions.push_back(side->transform()->localPosition());
        _sidesOriginAngles.push_back(side->transform()->localEulerAngles());
    }
}

void CrateProduct::SetEnableColliders(bool value) {
    for (BoxCollider* side : _sides) {
        side->SetEnabled(value);
    }
}

void CrateProduct::Unpack() {
    Unpack(0.1f, {}, {this, &CrateProduct::Restore});
}

void CrateProduct::Unpack(float delay, Callback<> openingCallback, Callback<> completeCallback) {
    // A call during an opening is dropped whole, and neither of its callbacks runs.
    if (isOpening) {
        return;
    }
    isOpening = true;
    RememberOrigins(); // a crate that has never been shown has not woken yet

    // With the default delay the crate waits 0.1 s, shakes twice and bursts; the panels then fly
    // for 0.5 s and shrink for 0.5 s, so it is hidden about a second after the burst.
    Sequence sequence = Sequence::Create().Id(this).Link(this).AppendInterval(delay);
    ShakeAnimations::ShakeLocalPositionX(transform(), ShakeOffset, 0.1f, ShakeSteps, sequence);
    ShakeAnimations::ShakeLocalPositionX(transform(), ShakeOffset, 0.05f, ShakeSteps, sequence);
    sequence.AppendCallback({this, [this, openingCallback] {
                                 openingCallback();
                                 Burst();
                             }});
    sequence.AppendInterval(0.5f);
    bool first = true;
    for (BoxCollider* side : _sides) {
        // This runs while the sequence is being built, not at this place in it: bodies left from
        // an earlier opening go now, and Burst adds new ones later.
        if (auto* body = side->GetComponent<Rigidbody>()) {
            body->RemoveComponent();
        }
        const Tween shrink = Tween::Scale(side->transform(), 0.0f, 0.5f).Ease(Ease::InBack);
        // The first shrink is appended after the flight and the others join it, so the panels
        // shrink together rather than one by one.
        first ? sequence.Append(shrink) : sequence.Join(shrink);
        first = false;
    }
    sequence.AppendCallback({this, [this, completeCallback] {
                                 // Cleared before the callback, because the default one is
                                 // Restore, whose panel reset does nothing while the flag is set.
                                 // Hiding the crate first keeps the reassembly out of sight.
                                 isOpening = false;
                                 sceneObject()->SetActive(false);
                                 completeCallback();
                             }});
}

void CrateProduct::Burst() const {
    // One shared centre, moved by BurstJitter in a random direction, pushes every panel, so bursts
    // differ from one opening to the next.
    const Vector3 origin = transform()->position() + Random::generator().OnUnitSphere() * BurstJitter;
    for (BoxCollider* side : _sides) {
        auto* body = side->GetComponent<Rigidbody>();
        if (!body) {
            body = side->sceneObject()->AddComponent<Rigidbody>();
        }
        body->AddExplosionForce(_openForce, origin, BurstRadius);
    }
}

void CrateProduct::RestoreInternal() {
    if (isOpening) {
        return;
    }
    RememberOrigins(); // a crate that has never been shown, nor opened, has its panels where they belong
    for (std::size_t i = 0; i < _sides.size(); ++i) {
        Transform* side = _sides[i]->transform();
        // The body goes before the panel is placed; otherwise physics could carry the panel away
        // again.
        if (auto* body = side->GetComponent<Rigidbody>()) {
            body->RemoveComponent();
        }
        // The recorded lists run parallel to _sides, so its order and size must not change after
        // the first record; at() throws if a panel has no entry.
        side->SetLocalPosition(_sidesOriginPositions.at(i));
        side->SetLocalEulerAngles(_sidesOriginAngles.at(i));
        side->SetLocalScale(Vector3(1));
    }
}

}
