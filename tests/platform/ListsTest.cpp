/*
 * Drags and taps a plain list and a spinner list of a hundred numbered rows and reads the outcome
 * off the screen. A row bubbles CHANGE with its index when a touch on it ends, and `make` collects
 * these in `tapped`. Gliding, springing back and snapping take clock time, so the tests advance
 * the clock after a gesture before they look.
 */
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/controls/SpinnerList.h"
#include "tests/support/StageTest.h"

#include <numeric>

namespace tessary::test {
namespace {

struct NumberRow : ItemRenderer {
    using Item = int;

    explicit NumberRow(int* made) : label(addChild<Label>("", MEDIUM_LABEL)) {
        // Counts the rows built, not the items shown, which tells whether a list reuses its rows.
        ++*made;
        addChild<TouchArea>(QRectF(0, 0, 500, 100));
        addEventListener(TOUCH, this, [this](const Touch& touch) {
            if (touch.ended())
                bubbleEvent(CHANGE, index());
        });
    }

    void setData(int number) const { label->setText(QString::number(number)); }

    Label* label;
};

class Lists : public StageTest {
protected:
    template <class View>
    View& make(const QRectF& area, double itemLength) {
        auto* view = stage.addChild<View>(area, itemLength, &rowsMade);
        // Each item equals its index, so the text on a row tells which index it stands for.
        std::vector<int> numbers(100);
        std::iota(numbers.begin(), numbers.end(), 0);
        view->setDataProvider(numbers);
        view->addEventListener(ItemRenderer::CHANGE, this, [this](int index) { tapped.push_back(index); });
        return *view;
    }

    int rowsMade = 0;
    std::vector<int> tapped;
};

TEST_F(Lists, AThrowGlidesOnAndReusesItsRows) {
    make<List<NumberRow>>({0, 0, 500, 300}, 100);

    // The finger covers 280 in a tenth of a second, less than three rows, so only the glide can
    // bring row 16 into view.
    screen.drag({50, 290}, {50, 10}, 100ms);
    clock.advance(3s);

    EXPECT_TRUE(screen.shows("16"));
    // Three rows of 100 fill the height of 300, and a fourth is needed while the top one is partly
    // scrolled out.
    EXPECT_EQ(rowsMade, 4);
    EXPECT_THAT(tapped, IsEmpty());
    screen.tap("16");
    EXPECT_THAT(tapped, ElementsAre(16));
}

TEST_F(Lists, ATouchThatStopsAGlideTapsNoRow) {
    make<List<NumberRow>>({0, 0, 500, 300}, 100);
    screen.drag({50, 290}, {50, 10}, 100ms);
    // The glide is still going on at this point, so the tap has something to stop.
    clock.advance(100ms);

    screen.tap(QPointF(50, 150));
    // Taken right after the tap and compared two seconds later, so any further gliding would show.
    const QStringList stoppedAt = screen.texts();
    clock.advance(2s);

    EXPECT_EQ(screen.texts(), stoppedAt);
    EXPECT_THAT(tapped, IsEmpty());
}

TEST_F(Lists, AListSpringsBackFromBeyondItsEnds) {
    auto& list = make<List<NumberRow>>({0, 0, 500, 300}, 100);
    screen.drag({50, 10}, {50, 290});
    clock.advance(1s);
    EXPECT_EQ(screen.boundsOf("0").top(), 0);

    list.scrollToDisplayIndex(99);
    screen.drag({50, 290}, {50, 10});
    clock.advance(1s);
    // At the end of the list the last row fills the bottom of the view: 300 - 100 = 200.
    EXPECT_EQ(screen.boundsOf("99").top(), 200);
}

TEST_F(Lists, ASpinnerTurnsOnePageForAFlickAndWrapsAround) {
    auto& spinner = make<SpinnerList<NumberRow>>({0, 0, 500, 100}, 500);
    spinner.setDecelerationRate(0.96);
    spinner.setSelectedIndex(0);
    std::vector<int> restedOn;
    spinner.addEventListener(SpinnerView::SCROLL_COMPLETE, this,
                             [&] { restedOn.push_back(spinner.selectedIndex()); });
    const auto swipe = [&](double distance, Duration duration) {
        screen.drag({250, 50}, {250 + distance, 50}, duration);
        clock.advance(1s);
    };

    // A page is 500 long. The quick 80 turns a page back, from 0 round to 99. The slow 80 is under
    // half a page and returns to 99, yet still reports. The slow 300 is over half and goes on to
    // 0.
    swipe(80, 50ms);
    swipe(-80, 2s);
    swipe(-300, 2s);

    EXPECT_THAT(restedOn, ElementsAre(99, 99, 0));
    EXPECT_THAT(screen.texts(), ElementsAre("0"));
}

TEST_F(Lists, NewItemsDoNotTakeASwipeFromTheFinger) {
    auto& spinner = make<SpinnerList<NumberRow>>({0, 0, 500, 100}, 500);
    spinner.setSelectedIndex(0);
    screen.press({450, 50});
    // The finger has travelled 350 of a page of 500, enough to turn it once released.
    screen.move({100, 50});

    spinner.setDataProvider({10, 11, 12});
    spinner.setSelectedIndex(0);
    // A second with the finger still down gives the list time to snap back to "10" if the new
    // items had made it forget the touch.
    clock.advance(1s);
    screen.release();
    clock.advance(1s);

    EXPECT_THAT(screen.texts(), ElementsAre("11"));
}

} // namespace
} // namespace tessary::test
