/*
 * Takes the user through the hub's patch conflicts one by one. The constructor builds the controls
 * and shows the first conflict; each row's button then calls choose(), which passes the choice to
 * the hub and moves on, and after the last conflict the view closes. The hub's list is read again
 * at each step, and only the slot on show is kept here. That list must not be empty when the view
 * is made, since its first entry is read at once.
 */
#include "screens/views/ConflictView.h"

#include "core/util/DateTimeUtil.h"
#include "core/util/search.h"
#include "core/util/util.h"
#include "hub/Hub.h"
#include "screens/Assets.h"
#include "screens/ThemeConstants.h"
#include "screens/UI/CloseButton.h"

namespace tessary {
namespace {

// Design pixels
constexpr int CLOSE_INSET = 5;
constexpr int MARGIN = 25;
constexpr int GAP = 20;
constexpr int HEADING_GAP = 50;
constexpr int SLOT_SQUARE = 100;

} // namespace

ConflictView::ConflictView(QSizeF viewSize, Hub& hub) : _hub(hub) {
    // Held until closeButtonTapped() resumes them; the close button and the last choice both end
    // there.
    hub.holdSyncTests();
    setSize(viewSize);
    addChild<Quad>(boundingRect(), BLACK);
    PictureButton* close = getCloseButton(*this, {this, &ConflictView::closeButtonTapped});
    close->moveTo(width() - close->width() - scaled(CLOSE_INSET), scaled(CLOSE_INSET));

    const int margin = scaledWhole(MARGIN);
    QRectF area = boundingRect().adjusted(margin, std::round(close->bottom()) + margin, -margin, -margin);
    area.setTop(addHeading(area) + scaledWhole(GAP));
    // The three rows are all added at the same height; setUIForConflict() stacks them.
    _phoneRow = addRow(area, "phone", "", PatchConflictStatus::KEEP_TESSARY);
    _cloudRow = addRow(area, "cloudSync", "", PatchConflictStatus::KEEP_SERVER);
    // With no status to set, the conflict is passed over and the hub is told nothing.
    _ignoreRow = addRow(area, "cloudSyncConflict", "IGNORE", std::nullopt);
    addFooter(area);
    setUIForConflict(0);
}

double ConflictView::addHeading(const QRectF& area) {
    const QRectF square(area.topLeft(), QSizeF(1, 1) * scaledWhole(SLOT_SQUARE));
    addChild<Quad>(square, COLOR_TESSARY_GOLD);
    _slotNumber = addChild<Label>("", PATCH_NUMBER_LABEL_LARGE_BLACK, HALIGN_CENTRE);
    _slotNumber->placeIn(square);

    auto* title = addChild<Label>("This preset has been edited in\ntwo places", MEDIUM_LABEL);
    title->setWordWrap(2);
    title->placeIn(
        {QPointF(square.right() + scaledWhole(GAP), square.top()), QPointF(area.right(), square.bottom())});

    auto* heading = addChild<Label>("TAP TO KEEP:", LARGE_LABEL);
    heading->moveTo(area.left(), square.bottom() + scaledWhole(HEADING_GAP));
    return heading->bottom();
}

ConflictView::Row ConflictView::addRow(const QRectF& area, const QString& picture, const QString& name,
                                       std::optional<PatchConflictStatus> choice) {
    auto* image = addChild<Image>(Assets::picture(picture), Theme::current().scale());
    image->setX(area.left());
    const double left = std::round(image->right()) + scaledWhole(GAP);
    auto* button = addChild<ConflictButton>(name, area.right() - left);
    button->moveTo(left, area.top());
    button->addEventListener(Button::TRIGGERED, this, [this, choice] { choose(choice); });
    return {image, button};
}

void ConflictView::addFooter(const QRectF& area) {
    _sameForAll = addChild<CheckBox>("SAME FOR ALL", TESSARY_CHECKBOX_SMALL);
    _sameForAll->moveTo(area.right() - _sameForAll->width(), area.bottom() - _sameForAll->height());
    _counter = addChild<Label>("", MEDIUM_LABEL);
    _counter->placeIn({QPointF(area.left(), _sameForAll->y()), _sameForAll->bounds().bottomLeft()});
}

void ConflictView::setUIForConflict(int position) {
    using DateTimeUtil::getDateTimeString;
    const PatchConflict& conflict = _hub.patchConflicts().at(position);
    // The slot is kept rather than the position, so choose() can find its place again if the list
    // has changed in the meantime.
    _slot = conflict.slot;
    _slotNumber->setText(util::zeroPad(_slot, 2));
    _counter->setText(QString("%1/%2").arg(position + 1).arg(_hub.patchConflicts().size()));

    // When no patch has this slot's number, an empty one fills the row.
    const PatchPtr* found = findBy(_hub.tessaryPatches(), _slot, &Patch::number);
    const PatchPtr own = found ? *found : Patch::createEmptyPatch();
    _phoneRow.button->setVersion(own->name(), getDateTimeString(own->dateModified), own->modifiedUsing());
    _cloudRow.button->setVersion(conflict.name, getDateTimeString(conflict.dateModified),
                                 conflict.modifiedUsing);

    // Each row starts GAP below the button above it, with its picture centred on its own button.
    double top = _phoneRow.button->y();
    for (const Row& row : {_phoneRow, _cloudRow, _ignoreRow}) {
        row.button->setY(top);
        row.picture->setY(std::round(row.button->bounds().center().y() - row.picture->height() / 2));
        top = row.button->bottom() + scaledWhole(GAP);
    }
}

// The position of the first record for that slot or a later one.
int ConflictView::positionFrom(int slot) const {
    // This is a binary search, so the records must be sorted by slot. With slots 3, 7 and 9, slot
    // 7 gives 1, slot 8 gives 2 and slot 10 gives 3, the size of the list.
    const std::vector<PatchConflict>& conflicts = _hub.patchConflicts();
    return static_cast<int>(std::ranges::lower_bound(conflicts, slot, {}, &PatchConflict::slot) -
                            conflicts.begin());
}

void ConflictView::choose(std::optional<PatchConflictStatus> choice) {
    const int first = positionFrom(_slot);
    const int count = static_cast<int>(_hub.patchConflicts().size());
    // The end of the range, itself not included. With slots 3, 7 and 9 and slot 7 on show, first
    // is 1 and next is 2, so only position 1 is set. With the box ticked next is 3, and positions
    // 1 and 2 are set.
    const int next = _sameForAll->isSelected() ? count : positionFrom(_slot + 1);
    // If the slot's record has gone and the box is not ticked, first equals next and there is
    // nothing to set.
    if (choice && first < next)
        _hub.setPatchConflictsStatus(first, next - 1, *choice);
    nextConflict(next);
}

void ConflictView::nextConflict(int position) {
    if (position < std::ssize(_hub.patchConflicts()))
        setUIForConflict(position);
    else
        closeButtonTapped();
}

void ConflictView::closeButtonTapped() {
    _hub.resumeSyncTests();
    dispose();
}

} // namespace tessary
