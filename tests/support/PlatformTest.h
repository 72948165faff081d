// The base of tests below the app: a virtual clock and a phone with an empty data folder.
#pragma once

#include "desktop/Phone.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/VirtualClock.h"
#include "tests/support/Fakes.h"
#include "tests/support/Printers.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace tessary::test {

using testing::ElementsAre;
using testing::IsEmpty;

// A test can own callbacks and listeners: `{this, [&] { ... }}`.
class PlatformTest : public testing::Test, public Owner {
protected:
    explicit PlatformTest(HostKind host = HostKind::Android) : phone(host, "Test Phone", dataFolder.path()) {}

    // An uncaught error fails the test, unless the test has taken it out of the list.
    void SetUp() override {
        runtime.addEventListener(Runtime::UNCAUGHT_ERROR, this, [this](const UncaughtError& error) {
            uncaughtErrors << error.message.value_or("unknown");
        });
    }
    void TearDown() override { EXPECT_THAT(uncaughtErrors, IsEmpty()); }

    void becomeHost(HostKind host) { phone = Phone(host, "Test Phone", dataFolder.path()); }

    QTemporaryDir dataFolder;
    VirtualClock clock{QDateTime({2021, 3, 5}, {9, 7, 3})};
    Phone phone;
    Runtime runtime{phone};
    RecordedAlerts alerts;
    QStringList uncaughtErrors;
};

} // namespace tessary::test
