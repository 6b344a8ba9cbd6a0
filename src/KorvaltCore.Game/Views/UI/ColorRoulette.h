#pragma once

#include "KorvaltCore.Game/Settings/Settings.h"
#include "KorvaltCore.Game/Views/UI/CoreUIView.h"
#include "UI/Button.h"
#include "UI/Image.h"

namespace KorvaltCore::Game {

/// One coloured wedge of the roulette.
class ColorRouletteSector final : public CoreUIView {
public:
    void Describe(Fields& fields) override;

    void SetColor(Color color) { _image->color = color; }
    void SetMarker(bool shown) { _marker->SetActive(shown); }

    TheSignal<> onClick;
    int index = 0;

protected:
    void Awake() override;

private:
    Ref<Button> _btn;
    Ref<Image> _image;
    Ref<SceneObject> _marker;
};

/// What a colour roulette is made of.
class ColorRouletteSettings final : public Settings<ColorRouletteSettings>,
                                    public DoNotAutoCreateSettingsAssetAttribute {
public:
    void Describe(Fields& fields) override;

    Ref<ColorRouletteSector> sectorTemplate;
    /// One for each sector.
    std::vector<Color> colors;
};

/// A wheel of coloured sectors, with a selector that turns to the chosen one.
class ColorRouletteView final : public CoreUIView {
public:
    void Describe(Fields& fields) override;

    void CreateRoulette(const ColorRouletteSettings* settings);
    /// An index out of range selects the nearest sector.
    void SetSelectedSectorIndex(int index, bool animate);
    void SetMarkers(const std::function<bool(int)>& checkMarker);

    std::vector<Ref<ColorRouletteSector>> sectors;
    TheSignal<ColorRouletteSector*> onSectorClick;

private:
    void OnSectorClick(ColorRouletteSector* sector);

    Ref<Transform> _sectorsContainer;
    Ref<Transform> _selector;
};

}
