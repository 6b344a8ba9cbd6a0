// Plays the shipped game headless, through pointer input only, and reports how it went as one line of JSON.

#include "Cameras/VirtualCamera.h"
#include "Core/Time.h"
#include "GameCore.GameScene/Controllers/ExhibitionContext/ExhibitionStagesUpgradeController.h"
#include "GameCore.GameScene/Controllers/ObjectContext/Assistants/AssistantsSpawnController.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionSlotUnitView.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionUnitView.h"
#include "Host/HeadlessHost.h"
#include "Host/OffscreenDisplay.h"
#include "Host/ProcessTime.h"
#include "Injection/Context.h"
#include "Input/Input.h"
#include "KorvaltCore.Game/Controllers/UpgradesController.h"
#include "KorvaltCore.Game/LevelSystem/Level.h"
#include "KorvaltCore.Game/LevelSystem/LevelManager.h"
#include "KorvaltCore.Game/Views/UI/Windows/LevelStartWindow.h"
#include "KorvaltCore.Game/Views/UI/Windows/OverlayScreens/OverlayScreens.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/MainCharacterView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Money/MoneyStorage.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Products/ArrangedCarriers.h"
#include "KorvaltCore.IdleArcade/LevelItems/Upgrades/UpgradeSpotView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorCharacterView.h"
#include "Player.h"
#include "Progress.h"
#include "Rendering/Graphics.h"
#include "Rendering/Screen.h"
#include "RunningGame.h"
#include "Scene/Scene.h"
#include "Services/Advertising.h"
#include "Services/SaveFile.h"
#include "StateHash.h"
#include "TutorialGuide.h"

#include <CLI/CLI.hpp>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>

namespace Playtest {
namespace {

using namespace GameCore::GameScene;
using KorvaltCore::Game::LevelManager;
using Clock = std::chrono::steady_clock;

/// How long newly unpacked furniture takes to pop up to its full size.
constexpr double UnpackSeconds = 0.6;
/// How long a tutorial step's pointer takes to settle on its target and the camera to follow.
constexpr double StepShotSeconds = 0.3;
/// From the camera's turn to an exhibition given free crates to the moment they are falling.
constexpr double FreeCratesFallingSeconds = 2.5;

bool LevelRunning() {
    return LevelManager::initialized() && LevelManager::instance().started() && LevelManager::instance().level() &&
           !Scenes::Get().Find("LoadScene");
}

std::string Hash(const Tally& tally) {
    StateHash hash;
    hash.Add(static_cast<std::int64_t>(Time::frameCount()));
    hash.Add(LevelRunning() ? Balance() : 0);
    hash.Add(static_cast<std::int64_t>(tally.sales));
    hash.Add(static_cast<std::int64_t>(tally.purchases));
    for (const auto* character : Scenes::Get().FindComponents<KorvaltCore::IdleArcade::CharacterView>()) {
        hash.Add(character->transform()->position());
    }
    if (!LevelRunning()) {
        return hash.Hex(); // a store that never opened has no saved state to read
    }
    for (const auto* storage : Scenes::Get().FindComponents<KorvaltCore::IdleArcade::MoneyStorage>()) {
        hash.Add(static_cast<std::int64_t>(storage->amountCollected()));
    }
    for (const auto* section : Scenes::Get().FindComponents<KorvaltCore::IdleArcade::PaySection>(true)) {
        hash.Add(static_cast<std::int64_t>(section->state()));
        hash.Add(static_cast<std::int64_t>(section->payed()));
    }
    return hash.Hex();
}

double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Whether the tutorial's end has reached the save file.
bool TutorialPassed() {
    const auto entry = SaveFile::Get().Read("TutorialPassed");
    return entry && entry->value.boolean();
}

/// How often a pay section that sells in steps, an exhibition's tiers or a room's assistants, has been bought; empty
/// for one that is bought once and stays bought.
std::optional<int> StepsBought(const KorvaltCore::IdleArcade::PaySection& section) {
    auto* context = section.GetComponentInParent<Context>();
    if (!context) {
        return std::nullopt;
    }
    if (auto* tiers = context->container().TryResolve<ExhibitionStagesUpgradeController>();
        tiers && tiers->Sells(section)) {
        return tiers->rate();
    }
    if (auto* hiring = context->container().TryResolve<AssistantsSpawnController>();
        hiring && section.GetComponentInParent<AssistantsHireSpotView>()) {
        return hiring->hiredCount();
    }
    return std::nullopt;
}

/// What one purchase bought: the pay section, and for one that sells in steps the step.
std::string PurchaseName(const KorvaltCore::IdleArcade::PaySection& section) {
    const auto steps = StepsBought(section);
    return steps ? fmt::format("{} step {}", section.sceneObject()->path(), *steps) : section.sceneObject()->path();
}

/// Lists what the save has bought, as the level shows it on opening, then says that play goes on.
void PrintOwned() {
    for (const auto* section : Scenes::Get().FindComponents<KorvaltCore::IdleArcade::PaySection>(true)) {
        if (const auto steps = StepsBought(*section)) {
            for (int step = 1; step <= *steps; ++step) {
                fmt::print("owned {} step {}\n", section->sceneObject()->path(), step);
            }
        } else if (section->state() == KorvaltCore::IdleArcade::PaySectionState::Payed) {
            fmt::print("owned {}\n", section->sceneObject()->path());
        }
    }
    if (const auto* upgrades = Watcher::Upgrades()) {
        for (const auto& model : upgrades->models()) {
            for (int level = 2; level <= model->level(); ++level) {
                fmt::print("owned {}\n", Watcher::LevelName(*model, level));
            }
        }
    }
    fmt::print("playing\n");
    std::fflush(stdout);
}

/// Draws what the screen shows now, and keeps the dearest picture's cost.
std::shared_ptr<Texture> Draw(OffscreenDisplay& display, Tally& tally) {
    auto picture = display.Capture();
    const FrameStats& stats = App::Get<Graphics>().stats();
    tally.maxDrawCalls = std::max(tally.maxDrawCalls, stats.drawCalls);
    tally.maxTriangles = std::max(tally.maxTriangles, stats.triangles);
    tally.maxShadowTriangles = std::max(tally.maxShadowTriangles, stats.shadowTriangles);
    tally.maxFrameTriangles = std::max(tally.maxFrameTriangles, stats.triangles + stats.shadowTriangles);
    return picture;
}

void Shoot(OffscreenDisplay* display, const Options& options, std::string_view name, Tally& tally) {
    if (!display) {
        return;
    }
    const auto picture = Draw(*display, tally);
    std::filesystem::create_directories(options.shotsDir);
    picture->SavePng(options.shotsDir / fmt::format("{}.png", name));
}

/// The name of the advertising milestone that shows now, if any: the announcing cover, an interstitial, a video.
std::optional<std::string> AdvertShown() {
    const Advertising& ads = Advertising::Get();
    if (ads.dismissButton()) {
        return ads.isShowingVideo() ? "video" : "interstitial";
    }
    if (Scenes::Get().FindComponent<KorvaltCore::Game::InterstitialOverlayScreen>()) {
        return "advert-cover";
    }
    return std::nullopt;
}

int Play(const Options& options) {
    const auto wallStart = Clock::now();
    Tally tally;
    std::unique_ptr<OffscreenDisplay> display;
    if (!options.shotsDir.empty()) {
        display = std::make_unique<OffscreenDisplay>();
    }
    RunningGame game(options, tally, display.get());
    auto player = std::make_unique<Player>(options.seed, options.chaos, !options.noCrates);
    PeopleWatch people;
    std::set<std::string> shot;
    const auto milestone = [&](const std::string& name) {
        if (shot.insert(name).second) {
            Shoot(display.get(), options, name, tally);
        }
    };
    std::mt19937_64 hitches(options.seed ^ 0x5eedull);
    std::mt19937_64 quits(options.seed ^ 0xc105eull);
    bool playing = false;
    std::optional<double> unpackedAt;
    std::optional<double> advertSeenAt;
    std::optional<double> freeCratesAt;
    Ref<KorvaltCore::Game::LevelStartWindow> startWindow;
    Ref<KorvaltCore::IdleArcade::MainCharacterView> hero;
    const double limit = options.MinutesBound() * 60;
    std::size_t nextRestart = 0;
    double nextCostedPicture = 0;
    int shownStep = 0;
    std::string shownLabel;
    double stepShownAt = 0;
    bool stepShot = true;
    // Quits the game and opens it again on the same save, with a player whose hand starts afresh.
    const auto restart = [&] {
        game.Restart();
        player = std::make_unique<Player>(options.seed + static_cast<std::uint64_t>(tally.restarts), options.chaos,
                                          !options.noCrates);
        shownStep = 0;
        stepShot = true;
    };

    while (game.clock().now() < limit) {
        const auto frameStart = Clock::now();
        const double step = options.chaos && hitches() % 600 == 0 ? 0.25 : HeadlessHost::FrameSeconds;
        game.host().Step(step);
        tally.frameTimes.Add(Clock::now() - frameStart);
        // The frame has ended with the save's commit, so what was bought in it is on the disk now; what the tutorial
        // holds back is not, and is bought again when a tutorial cut short starts over.
        const auto bought = std::exchange(tally.bought, {});
        const auto levelsBought = std::exchange(tally.levelsBought, {});
        if (options.printPurchases && (!bought.empty() || !levelsBought.empty()) && TutorialPassed()) {
            for (const auto& section : bought) {
                // An upgrade spot sells a level of an upgrade, which is followed as such.
                if (section && !section->GetComponentInParent<KorvaltCore::IdleArcade::UpgradeSpotView>()) {
                    fmt::print("bought {}\n", PurchaseName(*section));
                }
            }
            for (const std::string& level : levelsBought) {
                fmt::print("bought {}\n", level);
            }
            std::fflush(stdout);
        }
        if (game.host().app().exitCode()) {
            break;
        }
        if (!LevelRunning()) {
            continue;
        }
        // Besides the milestones' shots, a picture each game second finds the dearest view the run comes by.
        if (display && game.clock().now() >= nextCostedPicture) {
            nextCostedPicture = game.clock().now() + 1;
            Draw(*display, tally);
        }
        Watcher& watcher = game.watcher();
        if (watcher.Attach() && options.printPurchases) {
            PrintOwned();
        }
        // A careless player also closes the game now and then, about every ten minutes, and comes back to it.
        if (options.chaos && quits() % 36'000 == 0) {
            restart();
            continue;
        }
        // Once it has faded in and, for a video, run a little. The searches for what a shot shows are made only when
        // shots are taken.
        if (const auto advert = display ? AdvertShown() : std::nullopt) {
            advertSeenAt = advertSeenAt.value_or(Time::unscaledTimeAsDouble());
            if (Time::unscaledTimeAsDouble() - *advertSeenAt >= 1) {
                milestone(*advert);
            }
        } else {
            advertSeenAt.reset();
        }
        const double now = game.clock().now();
        const TutorialProgress& tutorial = game.tutorial();
        // Each step's pointer, once it has settled on its target, or as the step ends if that comes sooner.
        if (tutorial.step() != shownStep) {
            if (!stepShot) {
                milestone(fmt::format("tutorial-{:02}-{}", shownStep, shownLabel));
            }
            shownStep = tutorial.step();
            shownLabel = tutorial.label();
            stepShownAt = now;
            stepShot = shownStep == 0;
        }
        if (!stepShot && now - stepShownAt >= StepShotSeconds) {
            milestone(fmt::format("tutorial-{:02}-{}", shownStep, shownLabel));
            stepShot = true;
        }
        if (nextRestart < options.restartAtSteps.size() && tutorial.step() == options.restartAtSteps[nextRestart]) {
            ++nextRestart;
            restart();
            continue;
        }
        if (TutorialGuide::Running()) {
            for (std::string& path : player->tutorialGuide().OutOfTurn()) {
                if (tally.outOfTurn.insert(path).second) {
                    fmt::print(stderr, "playtest: within reach during the tutorial, which does not lead there: {}\n",
                               path);
                }
            }
        }
        if (options.until == Goal::Tutorial && TutorialPassed()) {
            milestone("tutorial-passed");
            tally.reached = true;
            break;
        }
        // The store is there: the loader has gone, and the cover that hid the change of scene lifted behind it.
        if (!shot.contains("start")) {
            tally.playableSeconds = SecondsSinceProcessStart();
            milestone("start");
            if (options.until == Goal::Start) {
                tally.reached = true;
                break;
            }
        }
        if (!startWindow) {
            startWindow = Scenes::Get().FindComponent<KorvaltCore::Game::LevelStartWindow>();
        }
        if (startWindow && startWindow->shown()) {
            // The first drag hides the start screen and walks the character at once.
            player->Step(static_cast<float>(now), watcher.waitingToPay());
            continue;
        }
        if (!playing) {
            playing = true;
            tally.lastPurchaseAt = now;
        }
        const Errand& errand = player->Step(static_cast<float>(now), watcher.waitingToPay());
        if (!hero) {
            hero = Scenes::Get().FindComponent<KorvaltCore::IdleArcade::MainCharacterView>();
        }
        if (options.trace && Time::frameCount() % 120 == 0 && hero) {
            const Vector3 at = hero->transform()->position();
            fmt::print(stderr, "{:7.1f}s {:8} to ({:5.1f}, {:5.1f}) at ({:5.1f}, {:5.1f}) money {} sales {} {}\n", now,
                       NameOf(errand.kind), errand.spot.x, errand.spot.z, at.x, at.z, Balance(), tally.sales,
                       tutorial.label());
        }
        const auto* hands =
            hero ? hero->GetComponentInChildren<KorvaltCore::IdleArcade::InteractorCharacterHandsProductsCarrier>()
                 : nullptr;
        if (hands && !hands->products().empty()) {
            milestone("carrying");
        }
        if (now - tally.lastPurchaseAt > 45 && tally.purchases == 0) {
            milestone("store");
        }
        // A crate has become furniture on its stand; the shot waits for it to have popped up.
        if (display && !unpackedAt && Scenes::Get().FindComponent<ExhibitionSlotItem>()) {
            unpackedAt = now;
        }
        if (unpackedAt && now - *unpackedAt >= UnpackSeconds) {
            milestone("furniture");
        }
        if (display && !freeCratesAt &&
            std::ranges::any_of(Scenes::Get().FindComponents<ExhibitionUnitView>(), [](auto* each) {
                const auto* camera = each->freeCratesVirtualCamera();
                return camera && camera->sceneObject()->activeInHierarchy();
            })) {
            freeCratesAt = now;
        }
        if (freeCratesAt && now - *freeCratesAt >= FreeCratesFallingSeconds) {
            milestone("free-crates");
        }
        if (errand.kind == Errand::Kind::Serve) {
            milestone("queue");
        }
        if (tally.sales > 0) {
            milestone("sale");
        }
        if (Time::frameCount() % 30 == 0) {
            people.Update(now);
        }
        if (options.trace && Time::frameCount() % 600 == 0) {
            people.TraceAssistants(now);
        }
        if (options.until == Goal::Complete && Time::frameCount() % 60 == 0) {
            const auto left = LeftToBuy();
            if (options.trace && Time::frameCount() % 1800 == 0) {
                fmt::print(stderr, "{:7.1f}s left to buy: {}\n", now, Describe(left));
            }
            if (left.empty() && !tally.completeSeconds) {
                milestone("complete");
                tally.completeSeconds = now;
            }
            // The last assistants hired are given a while to bring their first crates before the run ends, if they have
            // work.
            constexpr double FirstDeliverySeconds = 300;
            if (tally.completeSeconds &&
                (people.waitingForFirstDelivery() == 0 || now - *tally.completeSeconds > FirstDeliverySeconds)) {
                tally.reached = true;
                break;
            }
        }
        if (watcher.Update()) {
            milestone("first-sale");
            if (options.until == Goal::FirstSale) {
                tally.reached = true;
                break;
            }
        }
    }
    const double gameSeconds = game.clock().now();
    if (options.until == Goal::None) {
        tally.reached = gameSeconds >= limit;
    }
    if (playing) {
        tally.longestGap =
            std::max(tally.longestGap, tally.completeSeconds.value_or(gameSeconds) - tally.lastPurchaseAt);
    }
    Input::Get().ReleaseAll();
    const std::string hash = Hash(tally);

    std::string line = fmt::format(
        R"({{"reached": {}, "gameSeconds": {:.2f}, "wallSeconds": {:.2f}, "frameWallSeconds": {:.2f}, "errorsLogged": {}, "sales": {}, "purchases": {}, )"
        R"("longestGapSeconds": {:.2f}, "frameMsP50": {:.3f}, "frameMsP99": {:.3f}, "peakRssMb": {:.1f}, "playableSeconds": {:.2f}, )"
        R"("stateHash": "{}")",
        tally.reached, gameSeconds, std::chrono::duration<double>(Clock::now() - wallStart).count(),
        tally.frameTimes.seconds(), tally.errors, tally.sales, tally.purchases, tally.longestGap,
        tally.frameTimes.Percentile(0.5), tally.frameTimes.Percentile(0.99), PeakRssMb(), tally.playableSeconds, hash);
    if (options.until == Goal::Tutorial) {
        line += fmt::format(R"(, "outOfTurnInTutorial": {})", tally.outOfTurn.size());
    }
    if (tally.completeSeconds) {
        line += fmt::format(R"(, "completeSeconds": {:.2f})", *tally.completeSeconds);
    }
    if (!options.restartAtSteps.empty() || tally.restarts > 0) {
        line += fmt::format(R"(, "restarts": {})", tally.restarts);
    }
    line += fmt::format(R"(, "interstitialsClosed": {}, "videosWatched": {}, "videosSkipped": {})",
                        tally.interstitialsClosed, tally.videosWatched, tally.videosSkipped);
    if (display) {
        line += fmt::format(
            R"(, "maxDrawCalls": {}, "maxTriangles": {}, "maxShadowTriangles": {}, "maxFrameTriangles": {})",
            tally.maxDrawCalls, tally.maxTriangles, tally.maxShadowTriangles, tally.maxFrameTriangles);
    }
    // No assistant may stand about with work to do, and no visitor may have got stuck.
    const int stalledAssistants = people.stalledAssistants();
    fmt::print(stderr, "assistants delivered [{}], {} stalled; {} visitors stuck; left to buy: {}\n",
               fmt::join(people.deliveries(), ", "), stalledAssistants, people.stuckVisitors(),
               LevelRunning() ? Describe(LeftToBuy()) : "?");
    // A bound that ends a run short of its goal is the run's length, not a fault of the game: say which it was.
    if (!tally.reached && options.until != Goal::None && gameSeconds >= limit) {
        fmt::print(stderr, "stopped at the {:g}-minute bound, short of {}\n", options.MinutesBound(),
                   GoalName(options.until));
    }
    fmt::print("{}}}\n", line);
    const bool peopleWell = stalledAssistants == 0 && people.stuckVisitors() == 0;
    return tally.reached && tally.errors == 0 && tally.outOfTurn.empty() && peopleWell ? EXIT_SUCCESS : EXIT_FAILURE;
}

}
}

int main(int argc, char** argv) try {
    using Playtest::Goal;
    Playtest::Options options;
    CLI::App parser("playtest: plays the store through pointer input, and reports how it went.");
    parser.add_option("--save-dir", options.saveDir, "Where progress is kept; a later run goes on from it (required)")
        ->required()
        ->option_text("DIR");
    parser
        .add_option("--content", options.contentDir,
                    "A content folder in place of the game's own (default: the game's own)")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    parser.add_option("--seed", options.seed, fmt::format("Seeds the random numbers (default: {})", options.seed))
        ->option_text("N");
    std::map<std::string, Goal> goals;
    for (const Goal goal : {Goal::Start, Goal::FirstSale, Goal::Tutorial, Goal::Complete}) {
        goals.emplace(Playtest::GoalName(goal), goal);
    }
    parser
        .add_option("--until", options.until,
                    "Stops with success once this is reached (default: none; the run plays out its minutes)")
        ->transform(CLI::CheckedTransformer(goals, CLI::ignore_case))
        ->option_text("start|first-sale|tutorial|complete");
    parser
        .add_option("--minutes", options.minutes,
                    fmt::format("Game time to play at most; with --until it bounds the way to the goal, and a run "
                                "that reaches the bound first fails (default: {:g}, or {:g} with --until complete)",
                                Playtest::Options::DefaultMinutes, Playtest::Options::CompleteMinutes))
        ->check(CLI::PositiveNumber)
        ->option_text("M");
    parser.add_flag("--trace", options.trace,
                    "Prints what the player is doing every two seconds, and the assistants every ten (default: off)");
    parser.add_flag(
        "--chaos", options.chaos,
        "Mixes in random steering, stray taps, stepping off mid-payment, frame hitches and restarts (default: off)");
    parser.add_flag("--no-crates", options.noCrates,
                    "Takes no crates from the storages, and leaves the slots to the assistants (default: off)");
    parser.add_flag(
        "--print-purchases", options.printPurchases,
        "Lists what the save holds bought once the store opens, then prints each purchase once it is saved (default: "
        "off)");
    parser
        .add_option(
            "--shots", options.shotsDir,
            "Draws offscreen, writes a PNG at each milestone and reports the dearest picture of the run (default: no "
            "drawing)")
        ->option_text("DIR");
    parser
        .add_option("--restart-at-step", options.restartAtSteps,
                    "Quits as each of these tutorial steps begins, and starts again on the same save (default: none)")
        ->delimiter(',')
        ->check(CLI::Range(1, 12))
        ->option_text("N,...");
    parser
        .add_option(
            "--size", options.size,
            fmt::format("The screen's size, such as 1080x2400 (default: {}x{})", options.size[0], options.size[1]))
        ->delimiter('x')
        ->check(CLI::Range(180, 8192))
        ->option_text("WxH");
    CLI11_PARSE(parser, argc, argv);
    return Playtest::Play(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
}
