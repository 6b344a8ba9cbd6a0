/*
 * Reads layers and layer masks from content, and writes them back as plain numbers.
 */
#include "Scene/Layer.h"

#include "Core/Fields.h"

void FieldCodec<Layer>::Read(Layer& layer, const Source& source) {
    const bool named = source.links && source.data.Is(Data::Kind::Text);
    // The limit of 31 keeps the shifts by index in LayerMask within its 32 bits.
    layer.index =
        static_cast<int>(PlainField::ReadInteger(named ? source.links->Constant("Layers", source) : source, 0, 31));
}

Data FieldCodec<Layer>::Write(Layer layer) {
    return layer.index;
}

void FieldCodec<LayerMask>::Read(LayerMask& mask, const Source& source) {
    if (const Data* except = source.data.Find("except")) {
        Read(mask, source.Member("except", *except));
        // Excluding layers 0 and 3 first reads as 9, then becomes ~9: every layer but those two.
        mask.bits = ~mask.bits;
    } else if (source.data.Is(Data::Kind::Number)) {
        FieldCodec<std::uint32_t>::Read(mask.bits, source);
    } else {
        std::vector<Layer> layers;
        FieldCodec<std::vector<Layer>>::Read(layers, source);
        // Cleared because a mask is full by default; an empty list thus means no layers.
        mask.bits = 0;
        for (const Layer layer : layers) {
            mask.bits |= LayerMask::Only(layer).bits;
        }
    }
}

Data FieldCodec<LayerMask>::Write(LayerMask mask) {
    return mask.bits;
}
