#pragma once

#include "Core/Describable.h"
#include "Core/Math.h"

#include <cmath>
#include <filesystem>
#include <span>
#include <vector>

/// An sRGB colour in four bytes, with straight alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }
    Color color() const { return Color{float(r), float(g), float(b), float(a)} * (1.0f / 255); }
    bool operator==(const Pixel&) const = default;

private:
    static std::uint8_t Byte(float value) {
        return value > 0 ? static_cast<std::uint8_t>(std::lround(std::min(value, 1.0f) * 255)) : 0;
    }
};

/// A picture in memory, bottom row first. Code that makes one owns it through a shared pointer; those who show it hold
/// a `Ref`. The graphics device follows its changes by itself.
///
///     _image = std::make_shared<Texture>(target->width(), target->height());
///     _image->SetPixels(target->pixels());
///     _image->SavePng(folder / "sofa.png");
class Texture : public Asset {
public:
    Texture() = default;
    /// Transparent all over.
    Texture(int width, int height) { Resize({width, height}); }

    /// Null if the file is missing or is no picture.
    static std::shared_ptr<Texture> LoadPng(const std::filesystem::path& file);
    /// False, after logging why, if the file could not be written.
    bool SavePng(const std::filesystem::path& file) const;

    int width() const { return _size.x; }
    int height() const { return _size.y; }
    Vector2Int size() const { return _size; }
    std::span<const Pixel> pixels() const { return _pixels; }
    /// Points outside read as the nearest edge.
    Color GetPixel(int x, int y) const;

    /// Throws unless there are as many as the texture has.
    void SetPixels(std::span<const Pixel> pixels);
    /// Copies a smaller picture in, with its lower-left corner at that place.
    void Paste(const Texture& picture, Vector2Int corner);

    /// Grows with every change.
    int version() const { return _version; }
    /// The rows, from `x` up to but not including `y`, that changed after that version.
    Vector2Int RowsChangedSince(int version) const;

protected:
    void Resize(Vector2Int size);

private:
    Vector2Int _size;
    std::vector<Pixel> _pixels;
    int _version = 0;
    int _lastWholeChange = 0;
    std::vector<Vector2Int> _pastedRows; // one entry for each version after the last whole change
};

/// A texture that a camera draws into: after `Camera::Render` its pixels hold the picture.
///
///     "targetTexture": { "size": [512, 512] }
class RenderTexture final : public Texture {
public:
    RenderTexture() = default;
    RenderTexture(int width, int height) : Texture(width, height), _authoredSize(width, height) {}

    void Describe(Fields& fields) override;

private:
    void OnLoaded() override { Resize(_authoredSize); }

    Vector2Int _authoredSize{256, 256};
};
