#pragma once

#include "Content/Resources.h"
#include "Core/Time.h"
#include "Host/HeadlessHost.h"
#include "Rendering/Texture.h"
#include "Scene/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

class OffscreenDisplay;

/// A test that runs a headless app on a save folder of its own. It fails on any error line that it did not expect.
/// Content is looked for in the files that the test writes, then in its fixture folders, then in the shipped content.
/// The fixture is an `Object`, so `this` can own callbacks and routines.
class AppTest : public testing::Test, public Object {
public:
    ~AppTest() override;

protected:
    using Duration = std::chrono::duration<double>;

    /// `fixtureDirs` are folders under tests/, such as "platform/UI/content".
    explicit AppTest(const std::vector<std::string>& fixtureDirs = {});
    /// Ends the app while the test's own members still exist.
    void TearDown() override { Stop(); }

    App& app() { return _host->app(); }
    void Step(int frames = 1);
    void RunFor(Duration time);
    /// Steps until the condition holds; false if it still does not after that much real time.
    [[nodiscard]] bool RunUntil(const Predicate& condition, Duration limit = 10s);
    /// Like `RunUntil`, but the limit is on the wall clock and each frame lasts a millisecond at least, so that what
    /// happens outside the app, such as a server's answer, can keep up.
    [[nodiscard]] bool RunUntilOutside(const Predicate& condition, Duration limit = 10s);

    void Stop();
    /// Stops the app and starts a new one with `config`, on the same save folder.
    void Restart();

    /// Writes a content file for this test, such as `WriteContent("Templates/Door", R"({...})")`.
    void WriteContent(const std::string& path, std::string_view json);
    /// Instantiates a template written in place.
    SceneObject* Spawn(std::string_view json, Transform* parent = nullptr);
    /// Loads a scene in single mode and steps until it is active.
    void LoadScene(const std::string& name);

    /// Draws the screen as it is now. If the environment variable SHOWROOM_SHOTS names a folder, the picture is also
    /// written there as "<name>.png", or under the test's name.
    std::shared_ptr<Texture> Screenshot(const std::string& name = {});
    /// From now on, also after a restart, `Camera::Render` draws for real. A screenshot does this too.
    void AttachDisplay();

    /// The test fails unless one later error line contains the text.
    void ExpectError(std::string text);
    /// How many lines of any level contained the text.
    int CountLogged(std::string_view text) const;

    /// A folder that is deleted after the test.
    const std::filesystem::path& scratchDir() const { return _scratchDir; }

    AppConfig config;

private:
    void OnLog(LogLevel level, std::string_view line);

    std::filesystem::path _scratchDir;
    std::unique_ptr<OffscreenDisplay> _display;
    std::unique_ptr<HeadlessHost> _host;
    std::vector<std::string> _lines;
    std::vector<std::string> _expectedErrors;
    int _spawnCount = 0;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    return glm::distance(arg, decltype(arg)(expected)) <= tolerance;
}

/// `EXPECT_THAT(transform->position(), IsAt(1, 0, 2))`
inline auto IsAt(float x, float y, float z, float tolerance = 1e-3f) {
    return IsNear(Vector3(x, y, z), tolerance);
}

namespace glm {

inline void PrintTo(const Vector3& v, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", v.x, v.y, v.z);
}
inline void PrintTo(const Vector2& v, std::ostream* out) {
    *out << fmt::format("({}, {})", v.x, v.y);
}

}
