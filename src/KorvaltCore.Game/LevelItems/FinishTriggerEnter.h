#pragma once

#include "KorvaltCore.Game/LevelSystem/LevelItem.h"
#include "Physics/Contacts.h"

namespace KorvaltCore::Game {

/// Marks a character that can finish a level.
class IFinisher : public Interface {};

/// A trigger that announces the first finisher to enter it, and nobody after.
class FinishTriggerEnter final : public LevelItem, public IContactListener {
public:
    void OnTriggerEnter(Collider* other) override;

private:
    bool _isListening = true;
};

}
