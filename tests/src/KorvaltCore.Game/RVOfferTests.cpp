/*
 * Plays the multiplier bar's arrow across three sectors and checks its position, the multipliers
 * it sends and the colours of the labels. The bar is built from JSON, listened to before Play(),
 * and then run for times that bring the arrow to each end of its range.
 */
#include "KorvaltCore.Game/Views/UI/RVOfferPanel.h"
#include "TestSupport/AppTest.h"

namespace KorvaltCore::Game {

namespace {

class RVOfferTest : public AppTest {};

TEST_F(RVOfferTest, TheArrowSweepsFromWhereItStandsAndEachNewSectorSendsItsMultiplierOnce) {
    const auto sector = [](std::string name, float x, float at) {
        return fmt::format(
            R"({{ "name": "{0}", "components": {{ "RectTransform": {{ "position": [{2}, 0], "size": [134, 40] }} }},
            "children": [{{ "name": "Label", "components": {{ "Text": {{}} }} }}] }})",
            name, x, at);
    };
    // The sectors are 134 wide and centred 133 apart, so neighbours overlap by one unit and leave
    // no gap in the range from -200 to 200. The speed is pi, which makes half a second a quarter
    // of a full swing and one second a half.
    SceneObject* object = Spawn(fmt::format(R"({{
        "components": {{ "Canvas": {{}}, "RectTransform": {{ "size": [400, 100] }},
            "RVOfferMultiplierBar": {{
                "_rtArrow": "@Arrow", "_arrowRange": [-200, 200], "_speed": 3.14159265,
                "_sectors": [
                    {{ "x": 2, "rectTransform": "@Low", "text": "@Low/Label" }},
                    {{ "x": 3, "rectTransform": "@Mid", "text": "@Mid/Label" }},
                    {{ "x": 2, "rectTransform": "@High", "text": "@High/Label" }}
                ]
            }}
        }},
        "children": [
            {{ "name": "Arrow", "components": {{ "RectTransform": {{ "size": [10, 10] }} }} }}, {}, {}, {}
        ]
    }})",
                                            sector("Low", 2, -133), sector("Mid", 3, 0), sector("High", 2, 133)));
    auto* bar = object->GetComponent<RVOfferMultiplierBar>();
    std::vector<float> sent;
    bar->onChange.On(this, [&](float x) { sent.push_back(x); });
    Step();
    // The labels carry their multipliers before the bar is played.
    EXPECT_EQ(Ref(object->transform()->Find("Mid/Label"))->GetComponent<Text>()->text(), "x3");

    bar->Play();
    RunFor(0.5s); // from the middle to the right end
    const auto arrowX = [&] {
        return Ref(object->transform()->Find("Arrow"))->GetComponent<RectTransform>()->anchoredPosition().x;
    };
    EXPECT_NEAR(arrowX(), 200, 2);
    RunFor(1s); // and across to the left end
    EXPECT_NEAR(arrowX(), -200, 2);
    // The arrow starts in Mid, enters High, crosses Mid again and ends in Low: one value per
    // sector entered, not one per frame.
    EXPECT_EQ(sent, (std::vector<float>{3, 2, 3, 2}));
    EXPECT_EQ(bar->x(), 2);
    EXPECT_EQ(Ref(object->transform()->Find("Low/Label"))->GetComponent<Text>()->color, Colors::White);
    EXPECT_EQ(Ref(object->transform()->Find("Mid/Label"))->GetComponent<Text>()->color, Colors::Black);

    // Had the arrow kept moving, this second would have carried it to the right end.
    bar->Stop();
    RunFor(1s);
    EXPECT_NEAR(arrowX(), -200, 2);
}

}

}
