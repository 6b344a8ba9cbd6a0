#pragma once

#include "KorvaltCore.Game/Views/UI/CoreUIView.h"
#include "KorvaltCore.IdleArcade/Module.h"
#include "Rendering/Sprite.h"
#include "Scene/Component.h"
#include "UI/Image.h"
#include "UI/Text.h"

namespace KorvaltCore::IdleArcade {

class ProductDataConfig;

/// One kind's icon and amount in the products panel.
class ProductPanelItem final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetIcon(Sprite* sprite) { _icon->sprite = sprite; }
    void SetAmount(int amount, int max);
    void PulseAnimation();
    void PulseAnimationLooped();
    void StopPulseAnimation();

private:
    Ref<Image> _icon;
    Ref<Text> _text;
};

/// Shows the products registry. An id that it has no item for is logged as an error.
class ProductsPanel final : public CoreUIView {
public:
    void Describe(Fields& fields) override;
    void Construct() override;

    void Create(const ProductDataConfig* config);
    void SetAmount(std::string_view id, int amount, int max);
    void PulseAnimation(std::string_view id);
    void PulseAnimationLooped(std::string_view id);
    void StopPulseAnimation(std::string_view id);

private:
    ProductPanelItem* Find(std::string_view id) const;

    Ref<ProductPanelItem> _sample;
    std::map<std::string, Ref<ProductPanelItem>, std::less<>> _items;
};

}
