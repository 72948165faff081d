// The tuner screen: what the amp's tuner measures, string by string, for the tuning that the user picks.
#pragma once

#include "core/events/TuningEvent.h"
#include "core/objects/Tuning.h"
#include "platform/display/DisplayObject.h"

namespace tessary {

class CoverFlowStyledTextField;
class Hub;
class StringTuner;

// It puts the amp into tuner mode as it opens. Merely disposing of it tells the amp nothing.
class TunerView final : public DisplayObject {
public:
    TunerView(QSizeF viewSize, Hub& hub, double xOffset = 0);

    // Takes the amp out of tuner mode, and the screen away.
    void closeButtonTapped();
    void abortAllSpinners();

private:
    void addStrings();
    void showTuning(int index);
    void showReading(const TuningEventData& reading);
    void toggleLock(StringTuner* touched);

    Hub& _hub;
    const std::vector<Tuning> _tunings = Tuning::all();
    CoverFlowStyledTextField* _tuningPicker;
    // The lowest first.
    std::array<StringTuner*, 6> _strings{};
};

} // namespace tessary
