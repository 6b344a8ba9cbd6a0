/*
 * Plays the Showcase scene as a whole and judges it by its pictures. A figure is sent round a sofa
 * while confetti and a dialog are showing, and the shares of known colours in small screen areas
 * are compared before and during the walk.
 */
#include "Animation/Animator.h"
#include "Navigation/PathAgent.h"
#include "Navigation/Pathfinder.h"
#include "Rendering/Camera.h"
#include "Rendering/Graphics.h"
#include "TestSupport/AppTest.h"

namespace {

class ShowcaseTest : public AppTest {
protected:
    ShowcaseTest() : AppTest({"platform/Host/content"}) { LoadScene("Showcase"); }

    // The name has to belong to a root of the active scene, because the search result is
    // dereferenced directly.
    static SceneObject* Root(std::string_view name) {
        const auto roots = Scenes::Get().active()->rootObjects();
        return *std::ranges::find(roots, name, &SceneObject::name);
    }

    /// A square of the screen round a point of the world.
    static Rect Around(Vector3 point, float pixels) {
        return {Vector2(Camera::main()->WorldToScreenPoint(point)) - pixels / 2, Vector2(pixels)};
    }

    /// The share of an area's pixels that have about that colour.
    static float ShareOf(const Texture& picture, const Rect& area, std::uint32_t rgb, float tolerance = 0.15f) {
        const Vector2Int min(area.min());
        const Vector2Int max(area.max());
        int count = 0;
        for (int y = min.y; y < max.y; ++y) {
            for (int x = min.x; x < max.x; ++x) {
                // A pixel counts only if its worst channel is within the tolerance, so one channel
                // that is far off rules it out.
                const Color off = picture.GetPixel(x, y) - Color::Hex(rgb);
                count += std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < tolerance;
            }
        }
        return float(count) / (area.width() * area.height());
    }
};

TEST_F(ShowcaseTest, AFigureWalksRoundASofaUnderConfettiAndADialog) {
    constexpr std::uint32_t Sky = 0x4FB4F2, Leaf = 0x58C26B, Coral = 0xFF6F61, Plum = 0x8B5CCB, Cream = 0xFFF6E5;
    constexpr std::uint32_t Ink = 0x3B2F45, SunlitFloor = 0xF4D9B0, ShadedFloor = 0xBDA491;

    auto* walker = Root("Walker")->GetComponent<PathAgent>();
    const Transform* leg = walker->transform()->Find("Hips/LegL");
    // Fixed before the walk, so that the same area can later be shown to be empty of the figure.
    const Rect start = Around(walker->transform()->position() + Vectors::Up * 0.6f, 50);
    const Rect overConfetti = Around({1.8f, 2.5f, 3}, 200);
    const auto before = Screenshot("ShowcaseBefore");
    EXPECT_GT(ShareOf(*before, start, Leaf), 0.03f);
    EXPECT_GT(ShareOf(*before, Around({-0.35f, 0.5f, 1.5f}, 16), Sky), 0.7f);
    EXPECT_EQ(ShareOf(*before, overConfetti, Plum), 0);

    Pathfinder::active()->Scan();
    walker->SetDestination({2.4f, 0, 1.4f});
    walker->GetComponent<Animator>()->SetFloat("Walking", 1);
    ASSERT_TRUE(RunUntil([&] { return walker->transform()->position().x > -0.7f; }));
    // Switched on partway, so the confetti has had some frames to spread when the figure passes x
    // = 0 and the picture is taken.
    Root("Confetti")->SetActive(true);
    // Waiting for the leg to turn by over 20 degrees proves that the figure is walking and not
    // just sliding along.
    ASSERT_TRUE(RunUntil(
        [&] { return walker->transform()->position().x > 0 && Math::Angle(leg->localRotation(), Quaternion()) > 20; }));
    const Vector3 place = walker->transform()->position();
    // The figure has to be well to one side of z = 1.5 as it passes, so it went round and not
    // through.
    EXPECT_GT(std::abs(place.z - 1.5f), 0.6f);

    const auto picture = Screenshot("Showcase");
    EXPECT_EQ(ShareOf(*picture, start, Leaf), 0);
    EXPECT_GT(ShareOf(*picture, Around(place + Vectors::Up * 0.6f, 50), Leaf), 0.03f);
    // The two floor tones differ by 55/255, about 0.22, in red. A pixel halfway is 0.11 from each,
    // which a tolerance of 0.15 would count for both and 0.08 counts for neither.
    EXPECT_GT(ShareOf(*picture, Around({0.8f, 0, 1.85f}, 4), ShadedFloor, 0.08f), 0.7f);
    EXPECT_GT(ShareOf(*picture, Around({-2, 0, -1}, 40), SunlitFloor, 0.08f), 0.9f);
    EXPECT_GT(ShareOf(*picture, overConfetti, Plum), 0.002f);

    const Rect title{{70, 180}, {400, 100}};
    EXPECT_GT(ShareOf(*picture, title, Cream), 0.7f);
    EXPECT_GT(ShareOf(*picture, title, Ink), 0.03f);
    EXPECT_GT(ShareOf(*picture, {{70, 70}, {190, 80}}, Leaf), 0.6f);
    EXPECT_GT(ShareOf(*picture, {{280, 70}, {190, 80}}, Coral), 0.6f);
    EXPECT_LT(App::Get<Graphics>().stats().drawCalls, 30);
}

}
