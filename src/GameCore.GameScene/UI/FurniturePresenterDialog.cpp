/*
 * Presents one slot's furniture with its name, photograph and price, and sells the offer to fill
 * it at once. SetSlot takes the picture through the shared shoot box, and SetPrice derives the
 * offer's price from the item's. Taking the offer spends the money, sets `putItemOnHide` and hides
 * the dialog; putting the item in is left to whoever reads that flag. The shoot box stays on until
 * this dialog's hide completes.
 */
#include "GameCore.GameScene/UI/FurniturePresenterDialog.h"

#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionSlotUnitView.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"
#include "KorvaltCore.Plugins/Extensions/NumberExtensions.h"
#include "Tweening/Tween.h"

namespace GameCore::GameScene {

CONTENT_TYPE(FurniturePresenterDialog);

void FurniturePresenterDialog::Describe(Fields& fields) {
    UIDialogWindow::Describe(fields);
    fields("_scaleUpObjects", _scaleUpObjects);
    fields("_btnPut", _btnPut);
    fields("_txtPrice", _txtPrice);
    fields("_txtPutPrice", _txtPutPrice);
    fields("_txtItemName", _txtItemName);
    fields("_rawImage", _rawImage);
}

void FurniturePresenterDialog::Inject(Injector& inject) {
    UIDialogWindow::Inject(inject);
    inject(shootBox);
    inject(playerSoftCurrencyCollectModel);
}

void FurniturePresenterDialog::Init() {
    UIDialogWindow::Init();
    for (SceneObject* object : _scaleUpObjects) {
        // Starts at nothing, so that ShowContent has something to grow.
        object->transform()->SetLocalScale(0.0f);
    }
    _btnPut->onClick.Add(this, &FurniturePresenterDialog::OnPutClick);
    playerSoftCurrencyCollectModel->onChange.On(this, &FurniturePresenterDialog::ValidateButton);
    hub->Get<KCSgnl::IUIWindowSignals::HideComplete>().On(this, &FurniturePresenterDialog::OnHidden);
    ValidateButton();
}

void FurniturePresenterDialog::ValidateButton() {
    // Once the offer is taken the dialog is on its way out; a second tap must not pay again.
    _btnPut->interactable = !putItemOnHide && playerSoftCurrencyCollectModel->total() >= _putNowPrice;
}

void FurniturePresenterDialog::OnPutClick() {
    if (putItemOnHide || playerSoftCurrencyCollectModel->total() < _putNowPrice) {
        return;
    }
    // Set before the money is spent, so that a balance change sent by the spending finds the offer
    // taken and keeps the button off.
    putItemOnHide = true;
    _btnPut->interactable = false;
    playerSoftCurrencyCollectModel->Use(_putNowPrice);
    Hide();
}

void FurniturePresenterDialog::ShowContent(Sequence sequence) {
    for (int i = 0; i < std::ssize(_scaleUpObjects); ++i) {
        SceneObject* object = _scaleUpObjects[i];
        // An inactive object keeps scale 0, so activity must be settled before this runs. It also
        // keeps its place in the timing: with the second of three inactive, the others start at
        // 0.2 and 0.4 seconds.
        if (object->activeSelf()) {
            sequence.Insert(0.2f + 0.1f * static_cast<float>(i),
                            Tween::Scale(object->transform(), 1.0f, 0.5f).Ease(Ease::OutBack));
        }
    }
}

void FurniturePresenterDialog::SetActiveButtonPutNow(bool value) {
    _btnPut->sceneObject()->SetActive(value);
}

// A price of 46 halves to 23 and goes to 25; 42 gives 21 and so 20. A price of 4 gives 2, which
// comes down to 0.
int FurniturePresenterDialog::PutNowPrice(int itemPrice) {
    return NumberExtensions::RoundToNearestInt(static_cast<float>(itemPrice) * 0.5f, PutNowStep);
}

void FurniturePresenterDialog::SetPrice(int value) {
    _itemPrice = value;
    _putNowPrice = PutNowPrice(value);
    ValidateButton();
    const std::string& icon = IdleArcadeSettings::def()->softCurrencyIconCodeText;
    _txtPrice->SetText(fmt::format("{}{}", icon, _itemPrice));
    _txtPutPrice->SetText(fmt::format("{}{}", icon, _putNowPrice));
}

// Puts a space before every capital, then trims the ends, as a leading capital gets one too. Runs
// of capitals are split as well: "TVStand" becomes "T V Stand".
std::string FurniturePresenterDialog::ItemName(std::string_view objectName) {
    std::string words;
    for (const char letter : objectName) {
        // The cast matters because std::isupper is undefined for negative values, which a plain
        // char may hold.
        if (std::isupper(static_cast<unsigned char>(letter))) {
            words += ' ';
        }
        words += letter;
    }
    const auto first = words.find_first_not_of(' ');
    const auto last = words.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : words.substr(first, last - first + 1);
}

void FurniturePresenterDialog::SetSlot(ExhibitionSlotUnitView* slot) {
    _txtItemName->SetText(ItemName(slot->name()));
    shootBox->sceneObject()->SetActive(true);
    shootBox->rawImage = _rawImage;
    const ExhibitionSlotItem* item = slot->item();
    // Without furniture the name is still shown, but no picture is taken.
    if (!item || item->transform()->childCount() == 0) {
        Log::Error("The slot \"{}\" has no furniture to show.", slot->name());
        return;
    }
    // A copy is posed and photographed, so the piece in the slot keeps its own place and angle.
    SceneObject* copy = Instantiate(item->transform()->GetChild(0)->sceneObject());
    shootBox->SetObject(copy, ShootBox::BoundsSource::Transform);
    // Turned before Capture, so that the picture shows the piece at this angle.
    copy->transform()->SetEulerAngles({0, ShootAngle, 0});
    shootBox->Capture();
}

void FurniturePresenterDialog::OnHidden(IUIWindow* window) {
    // Every window sends the same signal; only this one's hide clears the photograph.
    if (window != this) {
        return;
    }
    shootBox->Clear();
    shootBox->sceneObject()->SetActive(false);
}

}
