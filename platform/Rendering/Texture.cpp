/*
 * Moves pictures between PNG files and memory, and keeps account of which rows have changed.
 * Filling and resizing count as whole changes: they raise the version and empty the list of pasted
 * rows. A paste raises the version too, but adds one entry to that list. RowsChangedSince reads
 * the list, so a holder that remembers the last version it saw can take over just the newer rows.
 */
#include "Rendering/Texture.h"

#include "Core/Fields.h"
#include "Core/Log.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

CONTENT_TYPE(RenderTexture);

namespace {

constexpr int Channels = sizeof(Pixel);
constexpr int LargestTarget = 4096;

/// Files keep the top row first.
std::vector<Pixel> FlipRows(const void* pixels, Vector2Int size) {
    // Widening before the multiplication keeps the pixel count of a large picture from overflowing
    // an int.
    std::vector<Pixel> flipped(std::size_t(size.x) * size.y);
    const std::size_t rowBytes = std::size_t(size.x) * Channels;
    for (int y = 0; y < size.y; ++y) {
        std::memcpy(flipped.data() + std::size_t(size.y - 1 - y) * size.x,
                    static_cast<const char*>(pixels) + y * rowBytes, rowBytes);
    }
    return flipped;
}

}

std::shared_ptr<Texture> Texture::LoadPng(const std::filesystem::path& file) {
    Vector2Int size;
    // Asking for four channels makes stb_image convert files that have fewer, so the buffer has
    // the layout of Pixel.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load(file.c_str(), &size.x, &size.y, nullptr, Channels), stbi_image_free);
    if (!decoded) {
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(size.x, size.y);
    texture->SetPixels(FlipRows(decoded.get(), size));
    return texture;
}

bool Texture::SavePng(const std::filesystem::path& file) const {
    if (_pixels.empty() ||
        !stbi_write_png(file.c_str(), width(), height(), Channels, FlipRows(_pixels.data(), _size).data(), 0)) {
        Log::Error("Cannot write the picture {}", file.string());
        return false;
    }
    return true;
}

Color Texture::GetPixel(int x, int y) const {
    if (_pixels.empty()) {
        return Colors::Clear;
    }
    return _pixels[std::size_t(Math::Clamp(y, 0, height() - 1)) * width() + Math::Clamp(x, 0, width() - 1)].color();
}

void Texture::SetPixels(std::span<const Pixel> pixels) {
    if (pixels.size() != _pixels.size()) {
        throw std::invalid_argument(fmt::format("{} pixels do not fill {}x{}", pixels.size(), width(), height()));
    }
    std::ranges::copy(pixels, _pixels.begin());
    _lastWholeChange = ++_version;
    _pastedRows.clear();
}

void Texture::Paste(const Texture& picture, Vector2Int corner) {
    const Vector2Int end = corner + picture.size();
    // Checked before the first row is copied, so a paste that throws leaves the pixels and the
    // version as they were.
    if (corner.x < 0 || corner.y < 0 || end.x > width() || end.y > height()) {
        throw std::out_of_range("The pasted picture does not fit");
    }
    for (int y = 0; y < picture.height(); ++y) {
        std::ranges::copy(picture.pixels().subspan(std::size_t(y) * picture.width(), picture.width()),
                          _pixels.data() + std::size_t(corner.y + y) * width() + corner.x);
    }
    ++_version;
    _pastedRows.emplace_back(corner.y, end.y);
}

Vector2Int Texture::RowsChangedSince(int version) const {
    if (version < _lastWholeChange) {
        return {0, height()};
    }
    Vector2Int rows{height(), 0};
    // Entry n belongs to version _lastWholeChange + 1 + n. With a whole change at 5 and pastes at
    // 6 and 7, asking about 6 skips one entry and leaves the paste of 7. The version must not be
    // above the current one.
    for (const Vector2Int& pasted : std::span(_pastedRows).subspan(version - _lastWholeChange)) {
        rows = {std::min(rows.x, pasted.x), std::max(rows.y, pasted.y)};
    }
    // If nothing was pasted since, rows is still {height, 0}, which this turns into the empty
    // range {0, 0}.
    return {std::min(rows.x, rows.y), rows.y};
}

void Texture::Resize(Vector2Int size) {
    _size = glm::max(size, 0);
    _pixels.assign(std::size_t(_size.x) * _size.y, {});
    _lastWholeChange = ++_version;
    _pastedRows.clear();
}

void RenderTexture::Describe(Fields& fields) {
    fields("size", _authoredSize);
    fields.Require(glm::clamp(_authoredSize, 1, LargestTarget) == _authoredSize, "size must be from 1 to 4096");
}
