/*
 * Exercises event dispatch, the worker, timers and the idle watch, above all where an owner or
 * dispatcher goes away while something is still due. Listeners, answers and timers are tied to an
 * owner, often the test itself. Time passes only through the test's clock, so the expected moments
 * are exact.
 */
#include "platform/events/Worker.h"
#include "tests/support/PlatformTest.h"

namespace tessary::test {
namespace {

constexpr EventType<int> KNOB_TURNED{"knobTurned"};

using Events = PlatformTest;

TEST_F(Events, AListenerEndsWithItsOwner) {
    EventDispatcher knob;
    std::vector<int> heard;
    auto owner = std::make_unique<Owner>();
    knob.addEventListener(KNOB_TURNED, owner.get(), [&](int value) { heard.push_back(value); });

    knob.dispatchEvent(KNOB_TURNED, 1);
    owner.reset();
    knob.dispatchEvent(KNOB_TURNED, 2);

    EXPECT_THAT(heard, ElementsAre(1));
}

TEST_F(Events, ListenersMayChangeDuringADispatch) {
    EventDispatcher knob;
    Owner second;
    QStringList heard;
    knob.addEventListener(KNOB_TURNED, this, [&] {
        heard << "first";
        // A removal counts at once, even within the running dispatch, so "removed" is never heard.
        // A listener added meanwhile waits for the next dispatch, where "added" is heard alone
        // because "first" took itself off.
        knob.removeEventListener(KNOB_TURNED, this);
        knob.removeEventListeners(&second);
        knob.addEventListener(KNOB_TURNED, this, [&] { heard << "added"; });
    });
    knob.addEventListener(KNOB_TURNED, &second, [&] { heard << "removed"; });

    knob.dispatchEvent(KNOB_TURNED, 1);
    EXPECT_THAT(heard, ElementsAre("first"));
    knob.dispatchEvent(KNOB_TURNED, 2);
    EXPECT_THAT(heard, ElementsAre("first", "added"));
}

TEST_F(Events, ADispatchEndsWhenAListenerDestroysTheDispatcher) {
    auto knob = std::make_unique<EventDispatcher>();
    bool heardLater = false;
    // The dispatcher is destroyed in the middle of its own dispatch, which must then stop without
    // touching it or calling the second listener.
    knob->addEventListener(KNOB_TURNED, this, [&] { knob.reset(); });
    knob->addEventListener(KNOB_TURNED, this, [&] { heardLater = true; });

    knob->bubbleEvent(KNOB_TURNED, 1);

    EXPECT_FALSE(heardLater);
}

TEST_F(Events, AWorkerAnswersInOrderAndOnlyToOwnersThatAreLeft) {
    Worker worker;
    std::vector<int> answers;
    auto leaver = std::make_unique<Owner>();
    for (int job = 0; job < 4; ++job) {
        // Job 2 belongs to an owner that is gone before the answers are delivered, so its 20 is
        // missing while the others keep their order.
        Owner* owner = job == 2 ? leaver.get() : this;
        worker.run<int>([job] { return job * 10; }, {owner, [&](int answer) { answers.push_back(answer); }});
    }
    leaver.reset();
    EXPECT_THAT(answers, IsEmpty());

    clock.settle();

    EXPECT_THAT(answers, ElementsAre(0, 10, 30));
}

TEST_F(Events, TimersFireAtTheirTimesAndOutliveAHandlerThatThrows) {
    std::vector<long> ticks;
    Timer repeating(this, [&] {
        ticks.push_back(Clock::now().time_since_epoch() / 1ms);
        if (ticks.size() == 1)
            throw std::runtime_error("broken string");
    });
    // Starting a running timer again counts from that moment: after 200 and 400, the restart at
    // 450 moves the next ticks from 600 and 800 to 650 and 850.
    Timer restarter(this, [&] { repeating.start(200ms); });
    repeating.start(200ms);
    restarter.startOnce(450ms);

    clock.advance(900ms);

    EXPECT_THAT(ticks, ElementsAre(200, 400, 650, 850));
    EXPECT_FALSE(restarter.running());
    // The exception from the first tick is collected here and did not stop the timer. The exchange
    // leaves the list empty.
    EXPECT_THAT(std::exchange(uncaughtErrors, {}), ElementsAre("broken string"));
}

TEST_F(Events, TheUserIsIdleAfterTheThresholdAndPresentWithTheNextInput) {
    QStringList heard;
    runtime.addEventListener(Runtime::USER_IDLE, this, [&] { heard << "idle"; });
    runtime.addEventListener(Runtime::USER_PRESENT, this, [&] { heard << "present"; });
    runtime.setIdleThreshold(10s);

    clock.advance(9s);
    // The input starts the count anew, so 18 seconds pass without "idle", and one more second
    // makes the ten.
    runtime.noteUserInput();
    clock.advance(9s);
    EXPECT_THAT(heard, IsEmpty());

    clock.advance(1s);
    runtime.noteUserInput();
    EXPECT_THAT(heard, ElementsAre("idle", "present"));
}

} // namespace
} // namespace tessary::test
