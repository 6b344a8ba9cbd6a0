/*
 * Builds a wheel with one sector for each colour and turns a selector to the sector that is
 * picked. A click goes from the sector's button through its onClick to the view, which tells its
 * own listeners and then moves the selector. Selection and markers work on the list that
 * CreateRoulette fills, so they do nothing before it.
 */
#include "KorvaltCore.Game/Views/UI/ColorRoulette.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(ColorRouletteSector);
CONTENT_TYPE(ColorRouletteSettings);
CONTENT_TYPE(ColorRouletteView);

namespace {

constexpr float SelectorTurnSeconds = 0.25f;

}

void ColorRouletteSector::Describe(Fields& fields) {
    CoreUIView::Describe(fields);
    fields("_btn", _btn);
    fields("_image", _image);
    fields("_marker", _marker);
}

void ColorRouletteSector::Awake() {
    _image->alphaHitThreshold = 1;
    _btn->onClick.Add(this, [this] { onClick.Dispatch(); });
}

void ColorRouletteSettings::Describe(Fields& fields) {
    fields("sectorTemplate", sectorTemplate);
    fields("colors", colors);
}

void ColorRouletteView::Describe(Fields& fields) {
    CoreUIView::Describe(fields);
    fields("_sectorsContainer", _sectorsContainer);
    fields("_selector", _selector);
}

void ColorRouletteView::CreateRoulette(const ColorRouletteSettings* settings) {
    sectors.clear();
    const auto count = static_cast<int>(settings->colors.size());
    for (int i = 0; i < count; ++i) {
        const Ref<ColorRouletteSector> sector = Instantiate(settings->sectorTemplate, _sectorsContainer);
        sector->SetColor(settings->colors[i]);
        sector->index = i;
        // With 8 colours, sector 3 is turned 3 * 360 / 8 = 135 degrees. An empty colour list never
        // enters the loop, so count is not 0 here.
        sector->transform()->SetLocalEulerAngles({0, 0, static_cast<float>(i) * 360 / static_cast<float>(count)});
        // The sector is captured by value, because the loop's variable is gone by the time of a
        // click.
        sector->onClick.On(this, [this, sector] { OnSectorClick(sector); });
        sectors.push_back(sector);
    }
}

void ColorRouletteView::SetSelectedSectorIndex(int index, bool animate) {
    if (sectors.empty()) {
        return;
    }
    // The selector copies the sector's own rotation, so unturned it has to point at sector 0. With
    // 8 sectors, index 9 becomes 7 and -1 becomes 0; the check above keeps the upper bound from
    // being -1.
    const Quaternion rotation =
        sectors[Math::Clamp(index, 0, static_cast<int>(sectors.size()) - 1)]->transform()->localRotation();
    // A turn still running is stopped in both cases, or it would go on overwriting the new
    // rotation. It is found by the selector, which the tween below takes as its id.
    Tween::Kill(_selector);
    if (animate) {
        Tween::LocalRotate(_selector, rotation, SelectorTurnSeconds).Id(_selector).Link(_selector);
    } else {
        _selector->SetLocalRotation(rotation);
    }
}

void ColorRouletteView::SetMarkers(const std::function<bool(int)>& checkMarker) {
    for (const auto& sector : sectors) {
        sector->SetMarker(checkMarker(sector->index));
    }
}

void ColorRouletteView::OnSectorClick(ColorRouletteSector* sector) {
    onSectorClick.Dispatch(sector);
    // A click always animates, even on the sector already chosen.
    SetSelectedSectorIndex(sector->index, true);
}

}
