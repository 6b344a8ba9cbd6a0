/*
 * Keeps a saved amount of money and shows it as a pile of pooled bills. AddWithAnimation saves new
 * money first and animates it after, Initialize can rebuild the pile from the saved amount, and an
 * interaction pays everything out at once and then plays the bills away. The number of bills need
 * not match the amount, so the payout reads the save property and not the pile. SetSaveKey has to
 * run before any of this, since it creates that property.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Money/MoneyStorage.h"

#include "KorvaltCore.IdleArcade/Controllers/SceneContext/PopUpSpawnerController.h"
#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"
#include "KorvaltCore.Plugins/Extensions/TransformExtensions.h"
#include "Scene/Transform.h"
#include "Tweening/Ease.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(MoneyStorage);
CONTENT_TYPE(MoneyStorageInteractItem);
CONTENT_TYPE(MoneyStorageModule);
CONTENT_TYPE(MoneyStoragesList);

namespace {

constexpr float JumpSeconds = 0.5f;
constexpr float JumpPower = 2;
constexpr float JumpStagger = 0.1f;
constexpr float GrowSeconds = 0.35f;
constexpr float CollectStagger = 0.025f;
constexpr float EarnPopUpDelay = 0.35f;

}

void MoneyStorage::Describe(Fields& fields) {
    fields("_moneyTemplate", _moneyTemplate);
    fields("_arrangeChildrenContainer", _arrangeChildrenContainer);
    fields("_startAmount", _startAmount);
    fields("_autoRestore", _autoRestore);
    fields("_maxAmountOnRestore", _maxAmountOnRestore);
    fields("_amountPerOneOnRestore", _amountPerOneOnRestore);
    fields("_popUpSpawnMaxAmount", _popUpSpawnMaxAmount);
    // Restore divides the saved amount by this value.
    fields.Require(_amountPerOneOnRestore > 0, "_amountPerOneOnRestore must be above 0");
}

void MoneyStorage::Inject(Injector& inject) {
    LevelItem::Inject(inject);
    inject(softCurrencyPresenter);
    inject(playerSoftCurrencyCollectModel);
    inject(popUpSpawnerController);
    inject(initializableManager);
}

void MoneyStorageModule::Describe(Fields& fields) {
    fields("_moneyStorage", _moneyStorage);
}

void MoneyStorage::Construct() {
    // Restoring waits for Initialize because it reads the save property, which MoneyStorageModule
    // creates in a Construct of its own.
    initializableManager->Add(this);
    Ref(interactItem())->onInteract.On(this, &MoneyStorage::OnInteract);
    if (!_arrangeChildrenContainer->includeInactive()) {
        Log::Warning("Disabled includeInactive could cause errors.");
    }
}

void MoneyStorage::Initialize() {
    if (_autoRestore) {
        Restore();
    }
}

void MoneyStorage::SetSaveKey(const std::string& saveKey) {
    // An object named "Desk1" saves under "Desk1MoneyStorage", so two storages given the same name
    // would share one key.
    amountCollectedSaveProperty = std::make_shared<TheSaveProperty<int>>(saveKey + "MoneyStorage", _startAmount);
}

int MoneyStorage::amountCollected() const {
    // A negative saved value reads as an empty storage.
    return std::max(0, Ref<TheSaveProperty<int>>(amountCollectedSaveProperty)->value());
}

MoneyStorageInteractItem* MoneyStorage::interactItem() const {
    return _interactItemCached.value();
}

void MoneyStorage::Restore() {
    if (amountCollected() == 0) {
        return;
    }
    // Rounds up, so that a small remainder still shows a bill: 95 at 10 per bill gives 10 bills.
    // An amount of 5000 would give 500, which the default limit below cuts to 200.
    const int bills =
        Math::CeilToInt(static_cast<float>(amountCollected()) / static_cast<float>(_amountPerOneOnRestore));
    Create(std::min(bills, _maxAmountOnRestore));
    for (const auto& bill : _bills) {
        TransformExtensions::Reset(bill->transform());
    }
    _arrangeChildrenContainer->Validate();
}

std::vector<BoundsMB*> MoneyStorage::Create(int count) {
    std::vector<BoundsMB*> created;
    // A count of zero or less creates nothing. Each new bill goes both to the end of _bills and
    // into the result, in the same order.
    while (std::ssize(created) < count) {
        BoundsMB* bill = created.emplace_back(_bills.emplace_back(_pool.Spawn()));
        bill->sceneObject()->SetActive(true);
        TransformExtensions::Reset(bill->transform());
        // With the pose just reset and kept as local, the bill lies at the container's origin
        // until it is arranged or animated.
        bill->transform()->SetParent(_arrangeChildrenContainer->transform(), /*keepWorldPose*/ false);
    }
    return created;
}

void MoneyStorage::AddWithAnimation(Vector3 spawnPosition, int amount, int count, float delay) {
    if (amount == 0) {
        Log::Error("Adding amount of zero doesn't make sens.");
        return;
    }
    // Saturates, and never goes below 0, whatever the amount.
    const int total = std::max(0, Math::TruncateToInt(double(amountCollected()) + amount));
    // Saved before any bill moves, so an interaction during the jumps already pays out this money.
    amountCollectedSaveProperty->SetValue(total);

    // An amount of 3 with a count of 10 makes 3 bills, and an amount of 500 with a count of 5
    // makes 5. The places are read next, while the new bills are still active.
    const std::vector<BoundsMB*> added = Create(std::min(amount, count));
    const std::vector<Vector3> places = _arrangeChildrenContainer->GetChildrenPositions();
    for (std::size_t i = 0; i < added.size(); ++i) {
        Transform* bill = added[i]->transform();
        // The new bills are the last in the pile, so they take the last places: with 12 places and
        // 4 new bills, indices 8 to 11.
        const Vector3 place =
            _arrangeChildrenContainer->transform()->TransformPoint(places.at(places.size() - added.size() + i));
        // Hidden until its own jump starts, so that waiting bills do not show at the spawn
        // position.
        bill->sceneObject()->SetActive(false);
        bill->SetLocalScale(0);
        bill->SetPosition(spawnPosition);
        Tween::Kill(bill);
        Tween::LocalRotate(bill, Vectors::Zero, JumpSeconds).Delay(delay).Id(bill);
        // Growth starts at the same time for all the bills, while the jumps are 0.1 s apart. The
        // fifth bill jumps 0.4 s after the first and so appears at full size, as growing takes
        // 0.35 s.
        Tween::Scale(bill, 1.0f, GrowSeconds).Delay(delay).Ease(Ease::OutBack).Id(bill);
        Tween::Jump(bill, place, JumpPower, 1, JumpSeconds)
            .Delay(static_cast<float>(i) * JumpStagger + delay)
            .Id(bill)
            .OnStart({bill, [bill] { bill->sceneObject()->SetActive(true); }});
    }
}

void MoneyStorage::OnInteract() {
    // Copied before the reset below, because the last callback of the sequence still needs the
    // number.
    const int earned = amountCollected();
    if (earned == 0) {
        return;
    }
    playerSoftCurrencyCollectModel->Earn(earned, /*dispatchChangeImmediately*/ false);
    amountCollectedSaveProperty->SetValue(0);

    const Sequence sequence = Sequence::Create().Link(this);
    // Takes the newest bill first. _bills is empty when this loop ends, while the callbacks run
    // later and hold their own reference to the bill.
    for (int taken = 1; !_bills.empty(); ++taken, _bills.pop_back()) {
        const Ref<BoundsMB> bill = _bills.back();
        const bool hasPopUp = taken <= _popUpSpawnMaxAmount;
        // Ends a jump still in flight, since AddWithAnimation tags its tweens with the bill's
        // transform.
        Tween::Kill(bill->transform());
        // Out of the pile now, so that new bills start from the floor; into the pool only once it is hidden.
        bill->transform()->SetParent(transform());
        // Bills with a pop-up leave 0.025 s apart and the rest go together. With 60 bills and a
        // limit of 40, the last 20 vanish at 1 s and the total pops up at 1.35 s.
        sequence
            .AppendCallback({this,
                             [this, bill, hasPopUp] {
                                 if (hasPopUp) {
                                     softCurrencyPresenter->SpawnPopUps(bill->transform()->position());
                                 }
                                 bill->sceneObject()->SetActive(false);
                                 _pool.Despawn(bill);
                             }})
            .AppendInterval(hasPopUp ? CollectStagger : 0);
    }
    sequence.AppendInterval(EarnPopUpDelay).AppendCallback({this, [this, earned] {
                                                                popUpSpawnerController->SpawnEarnAmount(
                                                                    _arrangeChildrenContainer->transform()->position(),
                                                                    earned);
                                                            }});
    // Goes out right after the payout, while the bills are still on their way.
    onPickUp.Dispatch();
}

bool MoneyStorageInteractItem::CanInteract(InteractorCharacterModel* interactorModel) {
    return interactorModel->isMainCharacter();
}

}
