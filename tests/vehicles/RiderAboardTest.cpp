// Every vehicle with the rider the run set-up gives it: the rider sits in its seat, holds on,
// and the vehicle drives away without throwing or flipping the rider.
#include "VehicleFixture.h"

#include "stickman/PlayerController.h"

#include <cmath>

namespace wr::test {
namespace {

class RiderAboard : public VehicleTest {};

TEST_F(RiderAboard, EveryVehicleDrivesOffWithItsRiderInTheSeat) {
    for (auto& path : templates()) {
        SCOPED_TRACE(path);
        restart();
        flatGround();
        GameObject& car = spawn(path, 0);
        const CarsInfoObjectsAble* record = controller(car).MyCarInfo;
        ASSERT_TRUE(record);
        GameObject* rider =
            engine().instantiate(Template{record->isMotor ? "Player/PlayerMotor" : "Player/Player"},
                                 Vec3{0, 20, 0}, Quat{});
        ASSERT_TRUE(rider);
        run().Car = &car;
        run().Player = rider;
        run().Intitial();
        run().StartPlayerGame();
        step();
        controller(car).setGasing(true); // once its first frame has reset the vehicle
        Transform& seat = controller(car).postionInstantPlayer->transform();
        float tilt = 0, drift = 0;
        for (int i = 0; i < 120; ++i) {
            step();
            tilt = std::max(tilt, std::abs(deltaAngle(0, car.transform().angle())));
            drift =
                std::max(drift, distance(rider->transform().position().xy(), seat.position().xy()));
        }
        EXPECT_GT(car.transform().position().x, 8) << "drives off";
        EXPECT_LT(tilt, 45) << "stays on its wheels";
        EXPECT_LT(drift, 1.5f) << "the rider stays in the seat";
        EXPECT_FALSE(rider->getComponent<PlayerController>()->isOutCar);
        EXPECT_FALSE(controller(car).GetIsDeath());
    }
}

} // namespace
} // namespace wr::test
