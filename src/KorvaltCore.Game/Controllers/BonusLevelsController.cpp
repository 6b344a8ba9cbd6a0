/*
 * Offers bonus levels between story levels and swaps the chosen one in. Construct derives the
 * bonus index from the saved level number, then either sets up a bonus level already chosen, opens
 * the dialog, or shows the button. The dialog leads to Play, directly or through a rewarded video,
 * or to Cancel, which falls back to the button. Play leaves the choice in the model, where the
 * next Construct finds it, and a win clears it and marks the index as passed.
 */
#include "KorvaltCore.Game/Controllers/BonusLevelsController.h"

#include "KorvaltCore.Game/API/AdsInterfaces.h"
#include "KorvaltCore.Game/API/UISfxPlayers.h"
#include "KorvaltCore.Game/Controllers/LevelEndWindowController.h"
#include "KorvaltCore.Game/Factories/UIWindowFactory.h"
#include "KorvaltCore.Game/LevelSystem/Level.h"
#include "KorvaltCore.Game/LevelSystem/LevelManager.h"
#include "KorvaltCore.Game/LevelSystem/LevelsCollections.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/Misc/KCStr.h"
#include "KorvaltCore.Game/Models/AdResultModels.h"
#include "KorvaltCore.Game/Models/BonusLevelsModel.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "KorvaltCore.Game/Views/UI/Controls/BonusLevelRunButton.h"
#include "KorvaltCore.Game/Views/UI/Windows/BonusLevelWindows.h"
#include "KorvaltCore.Plugins/EventCatchers/EventCatcher.h"

namespace KorvaltCore::Game {

namespace {

constexpr float PromptDelaySeconds = 0.2f;
// The button is at full size 0.8 s after ShowButton: 0.3 s of waiting and 0.5 s of growth.
constexpr float ButtonDelaySeconds = 0.3f;
constexpr float ButtonScaleSeconds = 0.5f;
constexpr float CancelHideSeconds = 0.1f;

const GameCoreSettings::BonusLevels& BonusSettings() {
    return GameCoreSettings::def()->bonusLevels;
}

}

void BonusLevelsController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(eventCatcher);
    inject(levelEndWindowController);
    inject(model);
    inject(levelManager);
    inject(windowFactory);
    inject.Optional(rvRunner);
    inject(saveData);
    inject.Optional(runButton);
    inject.Optional(buttonUiClickSfxPlayer);
}

int BonusLevelsController::Level() const {
    return static_cast<int>(levelManager->levelNumSaveProperty.value());
}

void BonusLevelsController::Construct() {
    const int interval = BonusSettings().interval.value();
    if (interval <= 0) {
        Log::Error("Bonus levels need an interval above 0, not {}; none is offered.", interval);
        _bonusLevelIndex = -1;
    } else {
        // Level() counts from 0 and startFrom from 1. With startFrom 5 and interval 5, Level() 4
        // to 8 give index 0 and 9 to 13 give 1. Integer division rounds towards zero, so Level() 2
        // gives -2 / 5 = 0 as well; IsBonusLevelAvailable therefore checks the start level
        // separately.
        _bonusLevelIndex = (Level() - BonusSettings().startFrom.value() + 1) / interval;
    }
    if (runButton) {
        runButton->sceneObject()->SetActive(false);
        runButton->transform()->SetLocalScale(0);
    }
    model->isCurrLevelBonus = false;
    // While a bonus level is being played no other is offered, hence the return before the
    // availability check.
    if (model->IsLevelGoingToBeBonus()) {
        PrepareToPlayBonusLevel();
        return;
    }
    if (!IsBonusLevelAvailable()) {
        return;
    }
    if (IsTimeToPrompt()) {
        // The prompt waits until the transition overlay is gone. The index is marked as the dialog
        // is requested, not when it is answered, so a later Construct at this index shows the
        // button instead of asking again.
        hub->Get<KCSgnl::ITransitionOverlaySignals::HideComplete>().Once(this, [this] {
            saveData->value()->SetPrompted(_bonusLevelIndex);
            RunDialog(PromptDelaySeconds);
        });
    } else {
        ShowButton();
    }
}

bool BonusLevelsController::isCurrLevelBonus() const {
    return model->isCurrLevelBonus;
}

// Play indexes the collection without checks of its own and relies on this test for the
// collection's presence and the index range. The index -1 set for a bad interval fails here too.
bool BonusLevelsController::IsBonusLevelAvailable() const {
    const SimpleStoryLevelsCollection* collection = BonusSettings().collection.get();
    return level->storyLevel() && _bonusLevelIndex >= 0 && collection &&
           _bonusLevelIndex < static_cast<int>(collection->levelsRef().size()) &&
           !saveData->value()->IsPassed(_bonusLevelIndex) && Level() + 1 >= BonusSettings().startFrom.value();
}

bool BonusLevelsController::IsTimeToPrompt() const {
    const int interval = BonusSettings().interval.value();
    // The interval is tested first because a remainder by 0 is undefined. With an interval of 5,
    // Level() 4, 9 and 14 are the moments to prompt.
    return interval > 0 && (Level() + 1) % interval == 0 && !saveData->value()->IsPrompted(_bonusLevelIndex);
}

void BonusLevelsController::PrepareToPlayBonusLevel() {
    levelEndWindowController->winWindowId = KCStr::LevelBonusWin;
    model->isCurrLevelBonus = true;
    // A restart replays the bonus level until it is won; after that there is none left to replay, and the restart goes
    // back to the story levels.
    hub->Get<KCSgnl::LevelSignals::Restart>().On(this, [this](Game::Level*) {
        if (model->levelRefToPlay) {
            levelManager->RequestLevelToLoadNext(*model->levelRefToPlay);
        }
    });
    hub->Get<KCSgnl::LevelSignals::Win>().On(this, [this](Game::Level*) {
        model->levelRefToPlay.reset();
        // Construct worked the index out from the saved level number, so it names the bonus level
        // being played only as long as that number hasn't changed since Play chose it.
        saveData->value()->SetPassed(_bonusLevelIndex);
    });
}

void BonusLevelsController::ShowButton() {
    // The scale tells whether the button is already out: Construct sets it to 0 and the tween ends
    // at 1. Once it has grown, a Cancel from a dialog opened by the button stops here and adds no
    // second click handler.
    if (!runButton || runButton->transform()->localScale().x >= 1) {
        return;
    }
    runButton->Reveal();
    Tween::Scale(runButton->transform(), 1.0f, ButtonScaleSeconds)
        .Delay(ButtonDelaySeconds)
        .Ease(Ease::OutBack)
        .Link(runButton)
        .OnComplete({runButton, [this] { runButton->Shake(); }});
    runButton->button()->onClick.Add(this, [this] {
        RunDialog(0);
        PlayClickSfx();
    });
}

void BonusLevelsController::RunDialog(float delay) {
    // The blocker is registered under this controller as owner, and Cancel looks it up by the same
    // owner to remove it.
    eventCatcher->blockers.emplace_back(this);
    windowFactory->Create<BonusLevelWindow>(KCStr::BonusLevel,
                                            {this,
                                             [this, delay](BonusLevelWindow* window) {
                                                 _window = window;
                                                 window->Show(delay);
                                                 window->onRvClick.Once(this, [this] {
                                                     Rv();
                                                     PlayClickSfx();
                                                 });
                                                 window->onPlayClick.Once(this, [this] {
                                                     Play();
                                                     PlayClickSfx();
                                                 });
                                                 window->onCancelClick.Once(this, [this] {
                                                     Cancel();
                                                     PlayClickSfx();
                                                 });
                                             }},
                                            /*pause*/ false);
}

// With no ad runner or no result nothing happens and the dialog stays open. A video closed without
// earning the reward doesn't start the level.
void BonusLevelsController::Rv() {
    RVResultModel* result = rvRunner ? rvRunner->TryRun(KCStr::BonusLevel) : nullptr;
    if (!result) {
        return;
    }
    _result = result;
    result->onClose.On(this, [this] {
        if (_result && _result->isEarn) {
            Play();
        }
    });
}

void BonusLevelsController::Play() {
    const AssetReference& reference = BonusSettings().collection->levelsRef()[_bonusLevelIndex];
    // The model and the level manager both have to know the choice before Restart, since the
    // following Construct asks the model whether the level is a bonus one.
    model->levelRefToPlay = reference;
    levelManager->RequestLevelToLoadNext(reference);
    level->Restart();
}

// Works without a blocker or a window too, as both are looked for before they are removed.
void BonusLevelsController::Cancel() {
    if (const auto found = std::ranges::find(eventCatcher->blockers, Owner(this));
        found != eventCatcher->blockers.end()) {
        eventCatcher->blockers.erase(found);
    }
    if (_window) {
        _window->Hide(CancelHideSeconds);
        _window = nullptr;
    }
    ShowButton();
}

void BonusLevelsController::PlayClickSfx() const {
    if (buttonUiClickSfxPlayer) {
        buttonUiClickSfxPlayer->Play();
    }
}

}
