// The base of tests that call the native amp link as the app does, and read its events.
#pragma once

#include "native/amplink/NativeAmpLink.h"
#include "simulators/amp/SimulatedRoom.h"
#include "tests/support/Hex.h"
#include "tests/support/PlatformTest.h"

namespace tessary::test {

class LinkTest : public PlatformTest {
protected:
    using Dialect = NativeAmpLink::Dialect;

    void start(Dialect dialect, std::vector<AmpTransport*> transports) {
        link.emplace(dialect, std::move(transports), room);
        link->addEventListener(ExtensionContext::STATUS, this, [this](const StatusEvent& event) {
            EXPECT_EQ(event.level, "VarnokEvent");
            _codes << event.code;
        });
        call("initNative", "????~~SERVICE~NOTIFY~QUICK~CONFIRMED");
    }

    // The link's channel must go before its transport does.
    void TearDown() override {
        link.reset();
        PlatformTest::TearDown();
    }

    NativeValue call(std::string_view function, const QString& text = "") {
        return link->call(function, {text});
    }
    QString ask(std::string_view function, const QString& text = "") {
        return std::get<QString>(call(function, text));
    }
    void send(const Bytes& message, bool withResponse = true) {
        link->call("sendMsg", {message, withResponse});
    }

    // The codes of the events since the last call.
    QStringList events() {
        clock.settle();
        return std::exchange(_codes, {});
    }

    SimulatedRoom room;
    std::optional<NativeAmpLink> link;

private:
    QStringList _codes;
};

} // namespace tessary::test
