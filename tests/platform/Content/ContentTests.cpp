/*
 * Writes JSON content, loads or spawns it, and checks the objects, the scenes and the errors that
 * come out. Paint and Lamp are a sample asset and component that declare their fields in Describe,
 * and the fixture's constructor writes one file of each kind for the tests to build on. Files
 * written by a test survive Restart, while what the app had loaded does not carry over.
 */
#include "Content/AssetReference.h"
#include "Content/SceneLoading.h"
#include "Scene/AuthoredEvent.h"
#include "TestSupport/AppTest.h"

namespace {

enum class Finish { Matte, Gloss };

/// For each app that began a scene load, whether the scene "Shop" was there already.
std::vector<bool> shopAtFirstLoad;

void NoteTheFirstLoad() {
    // The hook is registered for the whole program, so it also runs in the apps of other tests
    // that load a scene; a test that reads the list has to clear it first.
    shopAtFirstLoad.push_back(Scenes::Get().Find("Shop") != nullptr);
}

BEFORE_FIRST_SCENE_LOAD(NoteTheFirstLoad);

struct Paint final : Asset {
    void Describe(Fields& fields) override {
        fields("color", color);
        fields("finish", finish);
    }

    Color color;
    Finish finish = Finish::Matte;
};

// Has one field for each kind of reference the tests need: an object in the same content, an asset
// loaded with it, an asset loaded later, and an event that calls other objects.
struct Lamp final : Component {
    void Describe(Fields& fields) override {
        fields("watts", watts);
        fields("label", label);
        fields("shade", shade);
        fields("paint", paint);
        fields("spare", spare);
        fields("onLit", onLit);
        // Checked after the fields are read, so it judges the written value; 0 is refused with
        // this text.
        fields.Require(watts > 0, "watts must be above 0");
        // Makes "Dim" callable by name from an authored event. It sets 1, the lowest value the
        // rule above allows.
        fields.Offer("Dim", [this] { watts = 1; });
    }

    int watts = 40;
    std::string label;
    Ref<Transform> shade;
    Ref<Paint> paint;
    AssetReference spare;
    AuthoredEvent onLit;
};

CONTENT_TYPE(Paint);
CONTENT_TYPE(Lamp);

class ContentTest : public AppTest {
protected:
    // "${tier}" puts the parameter into a text, while "$tier" as the whole value stays a number
    // and can be a coordinate. "@Shade" names an object inside the same template and "@" the
    // object that holds the component.
    ContentTest() {
        WriteContent("Red", R"({"type": "Paint", "color": "#FF000080", "finish": "Gloss"})");
        WriteContent("Lamp", R"({
            "parameters": {"tier": 1},
            "components": {"Lamp": {"watts": 60, "label": "Tier ${tier}", "shade": "@Shade", "paint": "Red",
                                    "onLit": [{"target": "@", "call": "Dim"}]}},
            "children": [{"name": "Shade", "position": [0, "$tier", 0]}]})");
    }
};

TEST_F(ContentTest, NestedTemplatesTakeParametersAndOverridesAndCopiesReferToThemselves) {
    const SceneObject* room = Spawn(R"({"children": [
        {"template": "Lamp"},
        {"template": "Lamp", "name": "Tall", "with": {"tier": 3}, "components": {"Lamp": {"watts": 100}},
         "overrides": {"Shade": {"scale": 2}}}]})");
    const auto lamps = room->GetComponentsInChildren<Lamp>();
    ASSERT_EQ(lamps.size(), 2u);
    EXPECT_EQ(lamps[0]->label, "Tier 1");
    EXPECT_EQ(lamps[1]->label, "Tier 3");
    EXPECT_EQ(lamps[1]->watts, 100);
    // Each copy has to find its own Shade, not that of the first lamp. Tier 3 is also the shade's
    // height, and the single scale of 2 spreads to the three axes.
    EXPECT_EQ(lamps[1]->shade, room->transform()->Find("Tall/Shade"));
    EXPECT_THAT(lamps[1]->shade->position(), IsAt(0, 3, 0));
    EXPECT_THAT(lamps[1]->shade->localScale(), IsAt(2, 2, 2));
    EXPECT_EQ(lamps[0]->paint, Resources::Load<Paint>("Red"));
    EXPECT_EQ(lamps[0]->paint->finish, Finish::Gloss);

    // The event's "@" was bound to the second copy, so only that lamp is dimmed.
    lamps[1]->onLit.Invoke();
    EXPECT_EQ(lamps[0]->watts, 60);
    EXPECT_EQ(lamps[1]->watts, 1);
}

TEST_F(ContentTest, AStartEventRunsItsReactionsOnceWhenItsObjectFirstStarts) {
    SceneObject* room = Spawn(R"({"children": [
        {"name": "Lamp", "template": "Lamp", "active": false},
        {"name": "Switch", "components": {"StartEvent": {"onStart": [
            {"target": "@Lamp", "call": "Activate"}, {"target": "@Lamp", "call": "Dim"}]}}}]})");
    auto* lamp = room->transform()->Find("Lamp")->GetComponent<Lamp>();
    EXPECT_EQ(lamp->watts, 60) << "nothing runs before the first frame";
    Step();
    EXPECT_TRUE(lamp->sceneObject()->activeSelf());
    EXPECT_EQ(lamp->watts, 1);
    // Puts back the value that Dim would change, so that a second run of the event would show.
    lamp->watts = 60;
    room->SetActive(false);
    room->SetActive(true);
    Step();
    EXPECT_EQ(lamp->watts, 60) << "it starts once";
}

TEST_F(ContentTest, ABrokenFileGivesOneErrorThatNamesTheFileAndThePlace) {
    // Each case pairs a file with a part of its error. The place in the error names a child by its
    // name, as in children[A], or by its index when it has none, as in children[0].
    const std::pair<std::string, std::string> cases[] = {
        {R"({"name": )", "Bad.json: parse error at line 1"},
        {R"({"name": "a", "name": "b"})", R"(Bad.json: the key "name" is written twice)"},
        {std::string(5000, '['), "Bad.json: nested too deeply"},
        {R"({"postion": [0, 0, 0]})", R"(Bad.json: unknown key "postion")"},
        {R"({"components": {"Lump": {}}})", "Bad.json: components.Lump: unknown component type"},
        {R"({"components": {"Lamp": {"wats": 1}}})", R"(components.Lamp: unknown field "wats")"},
        {R"({"components": {"Lamp": {"watts": 1.5}}})", "components.Lamp.watts: expected a whole number"},
        {R"({"components": {"Lamp": {"watts": 0}}})", "components.Lamp: watts must be above 0"},
        {R"({"children": [{"name": "A", "scale": "big"}]})", "Bad.json: children[A].scale: expected a list of 3"},
        {R"({"components": {"Lamp": {"shade": "@Nowhere"}}})", R"(Lamp.shade: there is no object "@Nowhere")"},
        {R"({"components": {"Lamp": {"paint": "Lamp"}}})", R"(Lamp.paint: "Lamp" holds no Paint)"},
        {R"({"components": {"Lamp": {"spare": "Gone"}}})", R"(Lamp.spare: there is no file "Gone.json")"},
        {R"({"components": {"Lamp": {"paint": {"color": "mauve?"}}}})", R"(paint.color: "mauve?" is not in Palette)"},
        {R"({"type": "Paint", "finish": "Satin"})", "Bad.json: finish: expected one of: Matte, Gloss"},
        {R"({"template": "Lamp", "with": {"teir": 2}})", R"(Bad.json: with: "teir" is not among)"},
        {R"({"template": "Lamp", "overrides": {"Bulb": {}}})", "Bad.json: overrides.Bulb: there is no such object"},
        {R"({"children": [{"template": "Bad"}]})", "children[0].template: templates nest in a cycle: Bad > Bad"},
    };
    for (const auto& [json, error] : cases) {
        // A fresh app for each case, so the result of the previous "Bad" cannot be reused.
        Restart();
        WriteContent("Bad", json);
        ExpectError(error);
        EXPECT_EQ(Resources::Load<Object>("Bad"), nullptr);
        // Asking again gives null again, but the broken file is reported once.
        EXPECT_EQ(Resources::Load<Object>("Bad"), nullptr);
    }
}

TEST_F(ContentTest, AHeldBackSceneWaitsAtNinetyPercentAndThenJoinsTheOthers) {
    WriteContent("Scenes/Loader", R"({"children": [{"name": "Bar"}]})");
    WriteContent("Scenes/Shop", R"({"children": [{"template": "Lamp"}]})");
    LoadScene("Loader");
    const auto load = SceneLoading::Begin("Shop", LoadSceneMode::Additive);
    // Must be cleared before the next step. Ten frames are then enough to read the scene, yet none
    // of its objects can be found.
    load->allowActivation = false;
    Step(10);
    EXPECT_EQ(load->progress(), SceneLoading::HeldProgress);
    EXPECT_EQ(Scenes::Get().FindComponent<Lamp>(), nullptr);

    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->isDone());
    EXPECT_NE(Scenes::Get().Find("Loader"), nullptr);
    // Objects created from code now go into the scene that joined last, though Loader is still
    // there.
    EXPECT_EQ(SceneObject::Create("New")->scene(), Scenes::Get().FindComponent<Lamp>()->sceneObject()->scene());
}

TEST_F(ContentTest, AnAppRunsItsFirstLoadHooksOnceBeforeReadingAnyScene) {
    WriteContent("Scenes/Shop", R"({"children": [{"template": "Lamp"}]})");
    shopAtFirstLoad.clear();
    // Two loads in each of two apps leave two entries, not four, and both are false because the
    // hook runs before Shop is read.
    for (int app = 0; app < 2; ++app) {
        LoadScene("Shop");
        LoadScene("Shop");
        Restart();
    }
    EXPECT_EQ(shopAtFirstLoad, (std::vector{false, false}));
}

TEST_F(ContentTest, AnAssetReferenceCompletesOnALaterFrame) {
    const SceneObject* made = nullptr;
    AssetReference("Lamp").Instantiate(nullptr, {this, [&](SceneObject* instance) { made = instance; }});
    // The callback does not run inside the call, even though the file is there, so callers have to
    // be ready for a result that comes later.
    EXPECT_EQ(made, nullptr);
    Step();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->activeInHierarchy());
}

TEST_F(ContentTest, AnAssetReferenceLoadsAnAssetOfItsKindOnALaterFrame) {
    std::vector<const Paint*> loaded;
    const Callback<Paint*> note(this, [&](Paint* paint) { loaded.push_back(paint); });
    AssetReference("Red").LoadAsset<Paint>(note);
    AssetReference("Lamp").LoadAsset<Paint>(note);
    EXPECT_TRUE(loaded.empty());
    // Announced only now, because the wrong kind is noticed when the load completes in the next
    // step. The callback still runs for it, with null, and in the order of the requests.
    ExpectError("There is no Paint at \"Lamp\".");
    Step();
    EXPECT_EQ(loaded, (std::vector<const Paint*>{Resources::Load<Paint>("Red"), nullptr}));
}

}
