#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/Misc/ShootBox.h"
#include "KorvaltCore.Game/Models/PlayerSoftCurrencyCollectModel.h"
#include "KorvaltCore.Game/Views/UI/Windows/UIDialogWindow.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Text.h"

namespace GameCore::GameScene {

class ExhibitionSlotUnitView;

/// Shows the furniture of a newly opened slot with the price a visitor will pay for it, and offers to put a crate in
/// at once for half that.
class FurniturePresenterDialog final : public UIDialogWindow {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;

    void SetActiveButtonPutNow(bool value);
    void SetPrice(int value);
    /// Names the slot and photographs its furniture.
    void SetSlot(ExhibitionSlotUnitView* slot);

    int itemPrice() const { return _itemPrice; }
    int putNowPrice() const { return _putNowPrice; }
    /// The slot's name as words: "CornerSofa" reads "Corner Sofa".
    static std::string ItemName(std::string_view objectName);
    /// Half the price, to the nearest multiple of 5.
    static int PutNowPrice(int itemPrice);

    /// Set when the player has bought the offer.
    bool putItemOnHide = false;

protected:
    void Init() override;
    void ShowContent(Sequence sequence) override;

private:
    static constexpr int PutNowStep = 5;
    static constexpr float ShootAngle = 155; // degrees about the vertical, so that the piece turns a little aside

    void ValidateButton();
    void OnPutClick();
    void OnHidden(IUIWindow* window);

    Ref<ShootBox> shootBox;
    Ref<PlayerSoftCurrencyCollectModel> playerSoftCurrencyCollectModel;

    std::vector<Ref<SceneObject>> _scaleUpObjects;
    Ref<Button> _btnPut;
    Ref<Text> _txtPrice;
    Ref<Text> _txtPutPrice;
    Ref<Text> _txtItemName;
    Ref<RawImage> _rawImage;
    int _itemPrice = 0;
    int _putNowPrice = 0;
};

}
