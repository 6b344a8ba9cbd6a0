/*
 * Registers the assistant's view as a content type; its behaviour is in the header.
 */
#include "GameCore.GameScene/LevelItems/Characters/AssistantCharacterView.h"

namespace GameCore::GameScene {

CONTENT_TYPE(AssistantCharacterView);

}
