// What happens around the app while the guitarist touches it: at the amp, on the phone and at the service.
#pragma once

#include "tests/soak/Dice.h"
#include "tests/soak/SoakedApp.h"

namespace tessary::test {

class Mishaps {
public:
    Mishaps(SoakedApp& app, Dice& dice);

    // Now and then something goes wrong, and what has gone wrong soon comes right again.
    void strike();
    // Both phones change the same slots, which the next sync finds out.
    void causeConflict();
    void endStall();

private:
    void ampSpeaks();
    void ampFails();
    void phoneInterferes();
    void serviceFails();
    void recover();

    SoakedApp& _it;
    Dice& _dice;
    SimulatedAmp& _secondAmp;
    std::optional<TimePoint> _stalledSince;
};

} // namespace tessary::test
