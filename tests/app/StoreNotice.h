#pragma once

#include "KorvaltCore.Game/Views/UI/Windows/NoticeDialog.h"
#include "Scene/Scene.h"
#include "UI/EventSystem.h"

/// A notice in the store that a finger can close, or null.
inline KorvaltCore::Game::NoticeDialog* ShownNotice() {
    auto* dialog = Scenes::Get().FindComponent<KorvaltCore::Game::NoticeDialog>();
    return dialog && EventSystem::FindTouchPoint(*dialog->btnClose()->sceneObject()) ? dialog : nullptr;
}
