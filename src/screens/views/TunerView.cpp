/*
 * Shows a gauge for each string and feeds it with the amp's readings. The constructor builds the
 * picker, the strings and their first notes, and only then listens for readings and asks the amp
 * for tuner mode. After that a reading moves one string at most, the picker changes the notes, and
 * a touch changes the lock that decides where readings go.
 */
#include "screens/views/TunerView.h"

#include "core/constants.h"
#include "hub/Hub.h"
#include "screens/Menus/TitleBar.h"
#include "screens/ThemeConstants.h"
#include "screens/UI/CoverFlowStyledTextField.h"
#include "screens/UI/StringTuner.h"
#include "screens/views/ScreenFrame.h"

#include <cmath>

namespace tessary {
namespace {

// Design pixels
constexpr int PICKER_HEIGHT = 94;
// Screen pixels
constexpr int IN_TUNE_LINE_HEIGHT = 3;

} // namespace

TunerView::TunerView(QSizeF viewSize, Hub& hub, double xOffset) : _hub(hub) {
    setX(xOffset);
    setSize(viewSize);
    const QRectF area =
        addScreenFrame(*this, TitleBar::TITLE_ID_TUNER, {this, &TunerView::closeButtonTapped});

    _tuningPicker =
        CoverFlowStyledTextField::fromDataArray(*this, _tunings, &Tuning::Name, 0,
                                                {.size = QSizeF(area.width(), scaledWhole(PICKER_HEIGHT)),
                                                 .colour = TitleBar::LABEL_BACKGROUND_COLOUR});
    _tuningPicker->moveTo(area.left(), area.top() + std::round(scaled(TitleBar::PADDING)));
    _tuningPicker->addEventListener(CoverFlowChangeEvent::COVER_FLOW_CHANGE, this,
                                    [this](const CoverFlowChangeData& choice) { showTuning(choice.index); });
    // The strings are placed below the picker, and showTuning writes to them, so the order is
    // picker, strings, notes.
    addStrings();
    showTuning(0);

    hub.addEventListener(TuningEvent::EVENT_TUNING_DATA_RECEIVED, this, &TunerView::showReading);
    hub.openTunerModeOnAmp();
}

void TunerView::addStrings() {
    const int spacing = scaledWhole(MENU_SUBVIEW_Y_PADDING);
    const double top = _tuningPicker->bottom() + 2 * spacing;
    // Six strings divide the width into seven pitches. With a width of 700 and a margin of 20 the
    // pitch is 100, and the left edges lie at 70, 170 and so on up to 570.
    const double pitch = width() / static_cast<double>(_strings.size() + 1);
    double left = pitch / 2 + scaledWhole(MENU_SUBVIEW_X_PADDING);
    for (StringTuner*& string : _strings) {
        string = addChild<StringTuner>(height() - spacing - top);
        string->moveTo(std::round(left), top);
        string->addEventListener(StringTuner::EVENT_STRING_TOUCHED, this, &TunerView::toggleLock);
        left += pitch;
    }

    const StringTuner* lowest = _strings.front();
    const QRectF inTuneLine(lowest->x(), std::round(top + lowest->inTuneY() - IN_TUNE_LINE_HEIGHT / 2.0),
                            _strings.back()->right() - lowest->x(), IN_TUNE_LINE_HEIGHT);
    // The lowest string was added first, so stacking the line before it puts the line beneath all
    // the strings.
    addChild<Quad>(inTuneLine, COLOR_TESSARY_GOLD)->stackBefore(lowest);
}

void TunerView::showTuning(int index) {
    // Note i belongs to string i, so a tuning must list its notes from the lowest string up, one
    // for each string.
    for (std::size_t i = 0; i < _strings.size(); ++i)
        _strings[i]->setNote(_tunings.at(index).Notes.at(i));
}

void TunerView::showReading(const TuningEventData& reading) {
    const Note played = reading.playedNote();
    // A locked string takes every reading, whatever note was played. Without a lock the first
    // string that matches takes it, and a reading that matches none is dropped.
    auto* string = std::ranges::find_if(_strings, &StringTuner::isLocked);
    if (string == _strings.end()) {
        string = std::ranges::find_if(_strings, [&](const StringTuner* candidate) {
            return candidate->note().StringDisplaysNote(played);
        });
    }
    if (string != _strings.end())
        (*string)->setOffset(played.FineValue() - (*string)->note().FineValue());
}

void TunerView::toggleLock(StringTuner* touched) {
    using enum StringTuner::State;
    // Touching the locked string frees all of them. Touching another one moves the lock there, so
    // two strings are never locked at once.
    const bool unlock = touched->isLocked();
    for (StringTuner* string : _strings) {
        const StringTuner::State underLock = string == touched ? STRING_STATE_LOCKED : STRING_STATE_IGNORED;
        string->setState(unlock ? STRING_STATE_DEFAULT : underLock);
    }
}

void TunerView::abortAllSpinners() {
    _tuningPicker->abortSpinner();
}

void TunerView::closeButtonTapped() {
    _hub.closeTunerModeOnAmp();
    dispose();
}

} // namespace tessary
