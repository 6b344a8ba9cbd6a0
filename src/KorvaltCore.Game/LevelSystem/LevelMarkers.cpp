/*
 * Registers the level's marker components as content types, and lets the skybox marker replace the
 * shared sky when it starts.
 */
#include "KorvaltCore.Game/LevelSystem/LevelMarkers.h"

#include "Rendering/Graphics.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(LevelStageMB);
CONTENT_TYPE(LevelBossInfo);
CONTENT_TYPE(LevelSkybox);
CONTENT_TYPE(LevelGCTDisable);
CONTENT_TYPE(LevelId);
CONTENT_TYPE(LevelSeasonInfo);
CONTENT_TYPE(LevelTheme);
CONTENT_TYPE(LevelVisualBounds);

void LevelSkybox::Start() {
    App::Get<Graphics>().sky = _skybox;
}

}
