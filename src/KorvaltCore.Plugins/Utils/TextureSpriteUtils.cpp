/*
 * Saves a camera's picture as a PNG file, and loads PNG files as textures or sprites.
 */
#include "KorvaltCore.Plugins/Utils/TextureSpriteUtils.h"

namespace KorvaltCore::Tools::TextureSpriteUtils {

void Save(Camera* camera, RenderTexture* rt, const std::filesystem::path& path) {
    // A target of its own for the file; `rt` only lends its size.
    RenderTexture picture(rt->width(), rt->height());
    camera->targetTexture = &picture;
    camera->Render();
    picture.SavePng(path);

    // The camera must let go of `picture` before that is destroyed at the end of this function.
    camera->targetTexture = rt;
    camera->Render();
}

std::shared_ptr<Texture> LoadTexturePNG(const std::filesystem::path& filePath) {
    return Texture::LoadPng(filePath);
}

std::shared_ptr<Sprite> LoadSpritePNG(const std::filesystem::path& filePath) {
    auto texture = LoadTexturePNG(filePath);
    return texture ? std::make_shared<Sprite>(std::move(texture)) : nullptr;
}

}
