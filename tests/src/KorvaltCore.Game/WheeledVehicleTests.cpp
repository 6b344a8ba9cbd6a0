/*
 * Checks that a wheeled vehicle controller limits its inputs, passes them to the right axles and
 * moves a simulated car. The controller does nothing by itself: a small component holds it and
 * ticks it on each physics step. Tests set the accelerator and steering, let physics run, and then
 * read the wheel colliders or the body's motion.
 */
#include "KorvaltCore.Game/Controllers/SimpleWheeledVehicleController.h"
#include "Physics/Collider.h"
#include "Physics/Rigidbody.h"
#include "TestSupport/AppTest.h"

namespace KorvaltCore::Game {
namespace {

/// A car as a vehicle component would hold its wheels: front axle steers, rear axle drives.
class Car final : public Component {
public:
    // Lets the scene text fill the controller's limits and axles under the key _wheels.
    void Describe(Fields& fields) override { fields("_wheels", wheels); }

    SimpleWheeledVehicleController wheels;

private:
    void FixedUpdate() override { wheels.FixedTick(); }
};

// Registers the component, so that the spawned car can name it as Car.
CONTENT_TYPE(Car);

class WheeledVehicleTest : public AppTest {
protected:
    Car* SpawnCar() {
        // The box is 1 high and centred at -0.5, so its top lies at y = 0 and the car at 0.8
        // starts above it.
        Spawn(
            R"({"name": "Ground", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [400, 1, 400]}}})");
        // Forward is +z and right is +x: FL and FR sit at z = 1.5 and form the steering axle, RL
        // and RR at z = -1.5 form the driven one. The axles refer to the wheels by child name, so
        // the names must match.
        SceneObject* car = Spawn(R"({"name": "Car", "position": [0, 0.8, 0],
            "components": {
                "Rigidbody": {"mass": 1000}, "BoxCollider": {"size": [2, 0.5, 4]},
                "Car": {"_wheels": {"maxMotorTorque": 200, "maxSteeringAngle": 20, "axleInfos": [
                    {"leftWheel": "@FL", "rightWheel": "@FR", "steering": true},
                    {"leftWheel": "@RL", "rightWheel": "@RR", "motor": true}]}}},
            "children": [
                {"name": "FL", "position": [-1, 0, 1.5], "components": {"WheelCollider": {}}},
                {"name": "FR", "position": [1, 0, 1.5], "components": {"WheelCollider": {}}},
                {"name": "RL", "position": [-1, 0, -1.5], "components": {"WheelCollider": {}}},
                {"name": "RR", "position": [1, 0, -1.5], "components": {"WheelCollider": {}}}]})");
        return car->GetComponent<Car>();
    }

    static WheelCollider* Wheel(Car* car, std::string_view name) {
        return car->transform()->Find(name)->sceneObject()->GetComponent<WheelCollider>();
    }
};

TEST_F(WheeledVehicleTest, InputsAreKeptWithinOneEitherWay) {
    SimpleWheeledVehicleController wheels;
    // Covers a value beyond each limit, one inside the range and one exactly on the limit. No car
    // is needed, because the limit is applied when the input is set.
    const std::pair<float, float> cases[]{{2, 1}, {-3, -1}, {0.25f, 0.25f}, {-1, -1}};
    for (const auto& [written, stored] : cases) {
        wheels.SetAccelerator(written);
        wheels.SetSteering(written);
        EXPECT_FLOAT_EQ(wheels.accelerator(), stored) << written;
        EXPECT_FLOAT_EQ(wheels.steering(), stored) << written;
    }
}

TEST_F(WheeledVehicleTest, OnlySteeringAxlesTurnAndOnlyMotorAxlesDrive) {
    Car* car = SpawnCar();
    car->wheels.SetAccelerator(0.5f);
    car->wheels.SetSteering(-0.5f);
    // The setters only store the inputs; the wheels receive them on a physics tick. Half of 20
    // degrees to the left gives -10, and half of the torque of 200 gives 100. Axles without the
    // flag get 0.
    Step(3); // at least one physics step
    for (const char* front : {"FL", "FR"}) {
        EXPECT_FLOAT_EQ(Wheel(car, front)->steerAngle, -10) << front;
        EXPECT_FLOAT_EQ(Wheel(car, front)->motorTorque, 0) << front;
    }
    for (const char* rear : {"RL", "RR"}) {
        EXPECT_FLOAT_EQ(Wheel(car, rear)->steerAngle, 0) << rear;
        EXPECT_FLOAT_EQ(Wheel(car, rear)->motorTorque, 100) << rear;
    }
}

TEST_F(WheeledVehicleTest, TheCarDrivesTurnsAndReversesAsItIsSteered) {
    Car* car = SpawnCar();
    RunFor(1s); // settles on its springs
    EXPECT_NEAR(car->transform()->position().z, 0, 0.05f);

    car->wheels.SetAccelerator(1);
    car->wheels.SetSteering(1);
    RunFor(3s);
    EXPECT_GT(car->transform()->position().z, 3);
    EXPECT_GT(car->transform()->forward().x, 0.2f); // turned right

    car->wheels.SetSteering(0);
    car->wheels.SetAccelerator(-1);
    const auto speedAhead = [car] {
        // Speed along the car's own nose, negative when it backs up. The car has turned by now, so
        // its speed along world z would not tell the two apart.
        return glm::dot(car->GetComponent<Rigidbody>()->velocity(), car->transform()->forward());
    };
    // No time has passed since the accelerator was reversed, so the car still rolls forward. This
    // proves that the later negative speed comes from braking and backing.
    EXPECT_GT(speedAhead(), 1);
    RunFor(6s); // brakes, then backs
    EXPECT_LT(speedAhead(), -1);
}

}
}
