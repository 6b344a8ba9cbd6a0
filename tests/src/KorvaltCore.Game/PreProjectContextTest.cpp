/*
 * Checks when the context that comes before the project context is created, which template it is
 * built from, and that its installers run a single time. Templates written by a test carry an
 * installer that counts its runs and binds a note into the static container, so the count tells
 * when installation happened and the note tells which template was used. Control passes through
 * instance(), which makes the context, and Initialize(), which installs it if nothing has done so
 * earlier.
 */
#include "KorvaltCore.Game/Contexts/PreProjectContext.h"

#include "Content/SceneLoading.h"
#include "Injection/Context.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "TestSupport/AppTest.h"

namespace KorvaltCore::Game {
namespace {

// A plain global that a restart does not touch, so it is set to zero for each test and again for
// each row of the table below.
int installs = 0;

/// Binds its note into the static container, or throws if the note says so.
class NoteInstaller final : public Installer {
public:
    void Describe(Fields& fields) override { fields("_note", _note); }
    void InstallBindings() override {
        // Counted before the throw, so that a failed installation is still seen as a run.
        ++installs;
        if (_note == "throw") {
            throw std::runtime_error("The installer broke.");
        }
        container->BindValue(_note).WithId("Note");
    }

private:
    std::string _note;
};

CONTENT_TYPE(NoteInstaller);

class PreProjectContextTest : public AppTest {
protected:
    // Without the game's content, so that no template is there but those a test writes.
    PreProjectContextTest() {
        installs = 0;
        config.contentDirs.resize(1);
        Restart();
        // With the game's content left out, a settings asset has to be supplied here; it sets no
        // fields.
        WriteContent("Settings/GameCoreSettings", R"({"type": "GameCoreSettings"})");
    }

    void WriteTemplate(const std::string& path, std::string_view routine, std::string_view note) {
        WriteContent(path, fmt::format(R"({{"components": {{"PreProjectContext": {{"initializeRoutine": "{}"}},
            "NoteInstaller": {{"_note": "{}"}}}}}})",
                                       routine, note));
    }

    // Gives an empty string when no note is bound, so a check made before installation fails on
    // the value and not with an exception.
    static std::string note() {
        const auto* bound = Container::Static().TryResolve<BoundValue<std::string>>("Note");
        return bound ? bound->value : "";
    }
};

TEST_F(PreProjectContextTest, WithoutATemplateABareContextWaitsToBeInstalled) {
    EXPECT_FALSE(PreProjectContext::HasInstance());
    PreProjectContext& context = PreProjectContext::instance();
    EXPECT_EQ(context.sceneObject()->name(), "PreProjectContext");
    EXPECT_EQ(context.initializeRoutine, PreProjectContext::InitializeRoutine::Manual);
    EXPECT_FALSE(context.initialized());

    int resolved = 0;
    // The listener is added before the first Initialize(). The second call must do nothing, so the
    // event is seen once.
    PreProjectContext::statics().PostResolve.Add(this, [&] { ++resolved; });
    context.Initialize();
    context.Initialize();
    EXPECT_TRUE(context.initialized());
    EXPECT_EQ(resolved, 1);
}

TEST_F(PreProjectContextTest, EitherTemplateInstallsOnceAtTheMomentItChooses) {
    // installsWhenMade is the count right after instance(): 1 for OnInstantiate, 0 for the
    // routines that wait. projectFirst puts the creation of the project context before or after
    // the explicit Initialize(), and either order must end with one installation.
    const struct {
        const char* path;
        const char* routine;
        bool projectFirst;
        int installsWhenMade;
    } cases[]{// The old path serves only while the new one is missing.
              {"PreProjectCompositionRoot", "OnInstantiate", true, 1},
              {"PreProjectCompositionRoot", "OnProjectPreInstall", true, 0},
              {"PreProjectContext", "OnInstantiate", false, 1},
              {"PreProjectContext", "OnProjectPreInstall", false, 0},
              {"PreProjectContext", "Manual", true, 0}};
    // Written content outlives a restart, so the order of the rows matters. From the third row on
    // both templates exist, and the note proves that the new path wins.
    for (const auto& row : cases) {
        SCOPED_TRACE(fmt::format("{} {}, project first: {}", row.path, row.routine, row.projectFirst));
        Restart();
        installs = 0;
        WriteTemplate(row.path, row.routine, row.path);
        PreProjectContext& context = PreProjectContext::instance();
        EXPECT_EQ(installs, row.installsWhenMade);
        if (row.projectFirst) {
            ProjectContext::instance();
            context.Initialize();
        } else {
            context.Initialize();
            ProjectContext::instance();
        }
        EXPECT_EQ(installs, 1);
        EXPECT_EQ(note(), row.path);
        EXPECT_TRUE(context.sceneObject()->activeInHierarchy());
    }
}

TEST_F(PreProjectContextTest, TheSettingsDecideWhetherTheFirstSceneLoadMakesTheOneContext) {
    WriteContent("Scenes/Empty", "{}");
    for (const bool early : {false, true}) {
        Restart();
        // Set after the restart and before the first load, which is the moment the setting is
        // acted on. The second load runs with whatever the first one made.
        GameCoreSettings::def()->core.initializeOnLoadPreProjectContext = early;
        LoadScene("Empty");
        LoadScene("Empty");
        EXPECT_EQ(PreProjectContext::HasInstance(), early);
    }

    Restart();
    WriteContent("Scenes/Placed", R"({"children": [{"components": {"PreProjectContext": {}}}]})");
    LoadScene("Placed");
    // A context that a scene brings along is not accepted as the instance: asking for it throws.
    EXPECT_THROW(PreProjectContext::instance(), std::logic_error);
}

// The context counts as initialized even though its installer threw. The caller gets the exception
// once, the container leaves its installing state, and a second Initialize() returns without
// running the installer again.
TEST_F(PreProjectContextTest, ABrokenInstallerIsPassedOnAndNeverRunAgain) {
    WriteTemplate("PreProjectContext", "Manual", "throw");
    PreProjectContext& context = PreProjectContext::instance();
    EXPECT_THROW(context.Initialize(), std::runtime_error);
    EXPECT_FALSE(Container::Static().isInstalling);
    context.Initialize();
    EXPECT_EQ(installs, 1);
    EXPECT_TRUE(context.initialized());
}

}
}
