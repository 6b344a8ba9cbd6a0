#pragma once

#include <cstdint>

template <class T>
struct FieldCodec;
struct Source;
class Data;

/// One of 32 groups of scene objects, by which cameras and physics queries choose what they see. Content writes a
/// layer's number or its name from "Layers.json".
struct Layer {
    int index = 0;

    bool operator==(const Layer&) const = default;
};

/// A set of layers; all of them unless told otherwise. Content writes a list of layers, or `{"except": [...]}`.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static constexpr LayerMask Only(Layer layer) { return {1u << layer.index}; }
    constexpr bool Contains(Layer layer) const { return (bits >> layer.index & 1) != 0; }
    bool operator==(const LayerMask&) const = default;
};

template <>
struct FieldCodec<Layer> {
    static void Read(Layer& layer, const Source& source);
    static Data Write(Layer layer);
};

template <>
struct FieldCodec<LayerMask> {
    static void Read(LayerMask& mask, const Source& source);
    static Data Write(LayerMask mask);
};
