#pragma once

#include "Rendering/Camera.h"
#include "Rendering/Sprite.h"

namespace KorvaltCore::Tools::TextureSpriteUtils {

/// Writes what the camera sees, at the size of `rt`, as a PNG file, and leaves the camera drawing into `rt`.
void Save(Camera* camera, RenderTexture* rt, const std::filesystem::path& path);
/// Null if there is no such file.
std::shared_ptr<Texture> LoadTexturePNG(const std::filesystem::path& filePath);
std::shared_ptr<Sprite> LoadSpritePNG(const std::filesystem::path& filePath);

}
