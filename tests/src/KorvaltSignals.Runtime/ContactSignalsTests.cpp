/*
 * Drops a ball through a trigger onto a floor and checks the contact phases that are relayed as
 * signals. Each Add call gives the ball a relay for one phase, and a shared listener writes down
 * the phase, the other object and whether there was a collision.
 */
#include "KorvaltSignals.Runtime/ContactSignals.h"
#include "TestSupport/AppTest.h"

namespace KorvaltSignals::ContactSignals {

using ContactSignalsTest = AppTest;

TEST_F(ContactSignalsTest, AFallingBallRelaysEveryPhaseUntilAListenerIsDestroyed) {
    Spawn(R"({"children": [{"name": "Cloud", "position": [0, 3, 0], "components": {"BoxCollider": {"isTrigger": true}}},
                           {"name": "Floor", "components": {"BoxCollider": {"size": [9, 1, 9]}}}]})");
    SceneObject* ball = Spawn(R"({"position": [0, 5, 0], "components": {"Rigidbody": {}, "SphereCollider": {}}})");
    std::vector<std::string> heard;
    const auto listen = [&](ContactSignal& signal, std::string phase) {
        // The phase is captured by copy, because listen has long returned when the contacts
        // arrive.
        signal.On(this, [&, phase](const Contact& contact) {
            EXPECT_EQ(contact.self, ball->GetComponent<Collider>());
            const auto line = fmt::format("{} {}{}", phase, contact.other->name(), contact.collision ? "!" : "");
            // Stay comes again and again while contact lasts, so a line equal to the previous one
            // is dropped.
            if (heard.empty() || heard.back() != line) {
                heard.push_back(line);
            }
        });
    };
    listen(AddTriggerEnterSignal(ball), "enter");
    listen(AddTriggerStaySignal(ball), "stay");
    listen(AddTriggerExitSignal(ball), "exit");
    listen(AddCollisionEnterSignal(ball), "enter");
    listen(AddCollisionStaySignal(ball), "stay");
    listen(AddCollisionExitSignal(ball), "exit");
    RunFor(2s);

    ball->GetComponent<TriggerEnter>()->Destroy();
    // This puts the ball back inside the cloud. With its enter relay destroyed, only the exit from
    // the floor and the stay in the cloud are still heard.
    ball->transform()->SetPosition({0, 3, 0});
    Step(4);
    EXPECT_THAT(heard, testing::ElementsAre("enter Cloud", "stay Cloud", "exit Cloud", "enter Floor!", "stay Floor!",
                                            "exit Floor!", "stay Cloud"));
    EXPECT_EQ(ball->GetComponent<TriggerEnter>(), nullptr);
}

}
