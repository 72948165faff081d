// The spinner that a value field opens over itself: a column or row of tiles to drag, fling or tap.
#pragma once

#include "screens/UI/CoverFlowMotion.h"
#include "screens/UI/CoverFlowTile.h"

namespace tessary {

// What a spinner tells its field. The field disposes of the spinner on either of the last two.
class CoverFlowListener {
public:
    virtual ~CoverFlowListener() = default;

    // The item in the middle, after every move.
    virtual void spinnerTurned(int index) = 0;
    virtual void spinnerDragged() = 0;
    virtual void spinnerRepositioned() = 0;
    virtual void spinnerClosed() = 0;
    // Its touch was cancelled, so nothing was chosen.
    virtual void abortSpinner() = 0;
};

class CoverFlow : public DisplayObject {
public:
    // There is at least one name.
    CoverFlow(QStringList names, int startIndex, const CoverFlowLook& look, CoverFlowListener& field);

    // Goes on the stage with its middle tile on that point. It stays hidden until it first moves.
    void init(QPointF centre);
    // Also takes the touches that land on the field. None of them goes further up the display.
    void onTouch(const Touch& touch);

    int selectedDataIndex() const { return _motion.strip().selectedDataIndex(); }
    bool isTurning() const { return _touchId || _motion.isTurning(); }

private:
    bool isSolid() const override { return true; }
    void onDisposed() override { _motion.hold(); }
    void release(const Touch& touch);
    void simpleRedraw();
    void closeSpinner() { _field.spinnerClosed(); }

    QStringList _data;
    CoverFlowLook _look;
    CoverFlowListener& _field;
    CoverFlowMotion _motion;
    std::vector<CoverFlowTile*> _tiles;
    std::optional<int> _touchId;
};

} // namespace tessary
