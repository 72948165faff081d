/*
 * Plays the boot loader's side of a firmware update and checks which messages go out. What the
 * updater sends gathers in sent, while the fixture's helpers feed in a page size or a
 * confirmation. An update runs from startFirmwareUpdate to NextFirmwareUpdate, which announces the
 * first image that has data; a confirmation then moves on to the next image or, after the last, to
 * the reset.
 */
#include "core/util/FirmwareUpdate.h"

#include "tests/support/Hex.h"
#include "tests/support/PlatformTest.h"

namespace tessary::test {
namespace {

class Firmware : public PlatformTest {
protected:
    void bootLoaderOffers(const QByteArray& pageSize) {
        update.readyReplyReceived(hex("F0 00 21 15 01 02 03 21 01" + pageSize + "F7"));
    }
    bool bootLoaderConfirms(const QByteArray& status = "20") {
        return update.dataReplyReceived(hex("F0 00 21 15 01 02 03 26 00" + status + "F7"));
    }

    const Bytes reset = hex("F0 00 21 15 7F 7F 7F 01 F7");
    // The updater's callback appends to sent, so this and log are declared before update: members
    // are built in order and destroyed in reverse.
    std::vector<Bytes> sent;
    RecordedLog log;
    FirmwareUpdate update{{this, [this](ByteSpan bytes) { sent.emplace_back(bytes.begin(), bytes.end()); }},
                          log};
};

TEST_F(Firmware, EachImageIsAnnouncedAndPackedIntoSevenBitPages) {
    update.startFirmwareUpdate(hex("80 01 FF"), hex("81 02 03 04 05 06 87 88 09"));
    update.NextFirmwareUpdate();
    bootLoaderOffers("00 76");
    EXPECT_FALSE(bootLoaderConfirms());
    bootLoaderOffers("00 08");
    EXPECT_TRUE(bootLoaderConfirms());

    // A byte of top bits precedes up to seven data bytes, the first one's in bit 6: 80 01 FF
    // becomes 50, then 00 01 7F. The byte after 24 counts the data before packing.
    EXPECT_THAT(
        sent,
        ElementsAre(hex("F0 00 21 15 7F 7F 7F 02 F7"), hex("F0 00 21 15 7F 7F 7F 20 01 01 01 01 00 00 03 F7"),
                    hex("F0 24 03 50 00 01 7F F7"), hex("F0 00 21 15 7F 7F 7F 20 21 01 01 01 00 00 09 F7"),
                    hex("F0 24 08 41 01 02 03 04 05 06 07 40 08 F7"), hex("F0 24 01 00 09 F7"), reset));
}

TEST_F(Firmware, ABootLoaderWithNoUpdateWaitingIsRestarted) {
    update.startFirmwareUpdate({}, {});
    EXPECT_FALSE(update.NextFirmwareUpdate());
    EXPECT_THAT(sent, ElementsAre(reset));
}

TEST_F(Firmware, AnImageMustFitTheSizeField) {
    // The size travels as three 7-bit bytes, so 2,097,151 (7F 7F 7F) is the limit. One byte more
    // stops the one-byte image too.
    update.startFirmwareUpdate(Bytes(1), Bytes(2'097'152));
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_THAT(log.texts(), ElementsAre("Error: A firmware image is too long to send."));

    update.startFirmwareUpdate({}, Bytes(2'097'151));
    update.NextFirmwareUpdate();
    EXPECT_EQ(sent.back(), hex("F0 00 21 15 7F 7F 7F 20 21 01 01 01 7F 7F 7F F7"));
}

TEST_F(Firmware, PagesHoldAtMost127BytesAndAPageSizeOfNothingEndsTheUpdate) {
    update.startFirmwareUpdate(Bytes(200), Bytes(200));
    update.NextFirmwareUpdate();
    sent.clear();
    bootLoaderOffers("02 00");
    // The offer is 2 * 128 = 256, but pages stop at 127. Those need 19 bytes of top bits and 4 of
    // frame, 150 in all; the remaining 73 need 11 and 4, making 88.
    EXPECT_THAT(sent, ElementsAre(testing::SizeIs(150), testing::SizeIs(88)));

    sent.clear();
    bootLoaderOffers("00 00");
    // The second image was still waiting, but it is not announced any more.
    EXPECT_FALSE(update.NextFirmwareUpdate());
    EXPECT_THAT(sent, ElementsAre(reset));
}

TEST_F(Firmware, AnUpdateThatLostDataRunsToItsEndButDoesNotCountAsComplete) {
    update.startFirmwareUpdate(Bytes(1), Bytes(1));
    update.NextFirmwareUpdate();
    // Status 21 reports lost data. It does not stop the second image, but it still makes the final
    // result false after a good 20.
    bootLoaderConfirms("21");
    EXPECT_FALSE(bootLoaderConfirms());
    EXPECT_EQ(sent.back(), reset);
    EXPECT_THAT(log.texts(), ElementsAre("Error: The amp did not receive a whole firmware image."));

    // A new start forgets the earlier loss.
    update.startFirmwareUpdate(Bytes(1), {});
    update.NextFirmwareUpdate();
    EXPECT_TRUE(bootLoaderConfirms());
}

} // namespace
} // namespace tessary::test
