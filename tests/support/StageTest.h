// The base of tests of one control or view: an empty, themed stage to put it on.
#pragma once

#include "screens/VarnokMobileTheme.h"
#include "tests/support/PlatformTest.h"
#include "tests/support/Screen.h"

namespace tessary::test {

class StageTest : public PlatformTest {
protected:
    explicit StageTest(QSize size = {640, 1136}) : theme(size), window(size) {
        stage.start();
        screen.attach(window);
    }

    VarnokMobileTheme theme;
    StageWindow window;
    DisplayStage& stage = window.stage();
    Screen screen{clock, phone};
};

} // namespace tessary::test
