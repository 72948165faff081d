// The conflict screen: for each slot that was edited in two places, the user picks the version to keep.
#pragma once

#include "core/objects/PatchConflict.h"
#include "platform/controls/CheckBox.h"
#include "screens/UI/ConflictButton.h"

namespace tessary {

class Hub;

// It only records the choices; the next sync carries them to the service. The hub must hold a conflict.
class ConflictView final : public DisplayObject {
public:
    ConflictView(QSizeF viewSize, Hub& hub);

    void closeButtonTapped();

private:
    struct Row {
        Image* picture = nullptr;
        ConflictButton* button = nullptr;
    };

    // Gives the bottom of what it added.
    double addHeading(const QRectF& area);
    Row addRow(const QRectF& area, const QString& picture, const QString& name,
               std::optional<PatchConflictStatus> choice);
    void addFooter(const QRectF& area);

    void setUIForConflict(int position);
    int positionFrom(int slot) const;
    void choose(std::optional<PatchConflictStatus> choice);
    void nextConflict(int position);

    Hub& _hub;
    // The hub's list can change under the screen, so the record on show is known by its slot.
    int _slot = 0;

    Label* _slotNumber = nullptr;
    Row _phoneRow;
    Row _cloudRow;
    Row _ignoreRow;
    CheckBox* _sameForAll = nullptr;
    Label* _counter = nullptr;
};

} // namespace tessary
