/*
 * Sets up the environment before GoogleMock and the Qt application start, then runs the tests.
 */
#include "tests/support/Environment.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    tessary::test::setUpEnvironment();
    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
