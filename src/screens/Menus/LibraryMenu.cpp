/*
 * Shows the hub's loaded patches in a list that is filled when a touch begins on the closed panel
 * and emptied once the closing slide has ended. A tapped row is marked at once, its index is
 * bubbled unless it is the active one, and the panel closes after a short delay. The patch editor
 * is laid over the list, opened from a row or through openInPatchEditMode(), and goes when the
 * panel closes.
 */
#include "screens/Menus/LibraryMenu.h"

#include "hub/Hub.h"
#include "platform/display/DisplayStage.h"

namespace tessary {
namespace {

// Design pixels
constexpr double LIST_LEFT = 5;
constexpr double LIST_MARGIN = 30;

// Long enough to see the row light up.
constexpr Duration CLOSE_DELAY = 250ms;

} // namespace

LibraryMenu::LibraryMenu(const TabPlace& place, Hub& hub)
    : MenuPanel(place, TABID_LIBRARY, "LIBRARY", HIGHLIGHT_COLOUR, place.widthBesideTab()), _hub(hub) {
    const QRectF area = menuContents().boundingRect().adjusted(
        scaledWhole(LIST_LEFT), scaledWhole(LIST_MARGIN), 0, -scaledWhole(LIST_MARGIN));
    _list = menuContents().addChild<List<PatchItemRenderer>>(area, ListRow::rowHeight(), area.width(),
                                                             NORMAL_COLOUR, HIGHLIGHT_COLOUR);
    _list->addEventListener(ItemRenderer::CHANGE, this, &LibraryMenu::onRowTapped);
    _list->addEventListener(PatchEditTappedEvent::EVENT_PATCH_EDIT_TAPPED, this,
                            &LibraryMenu::showPatchEditor);
}

void LibraryMenu::openInPatchEditMode(const PatchPtr& patch) {
    showPatchEditor(patch);
    ShowMenu();
}

void LibraryMenu::refreshPatchListData() {
    if (!_listIsInUse)
        return;
    _list->setDataProvider(_hub.loadedPatches());
    setSelectedPatch(_hub.activePatchIndex());
}

void LibraryMenu::willDisplayHandler() {
    MenuPanel::willDisplayHandler();
    // Set before the refresh, which returns at once while the flag is false. The scroll comes
    // last, as it needs the rows in place.
    _listIsInUse = true;
    refreshPatchListData();
    scrollToIndex(_hub.activePatchIndex());
}

void LibraryMenu::onHideHandler() {
    MenuPanel::onHideHandler();
    _listIsInUse = false;
    _list->setDataProvider({});
}

void LibraryMenu::onRowTapped(int index) {
    setSelectedPatch(index);
    if (index != _hub.activePatchIndex())
        bubbleEvent(EVENT_PATCH_SELECTED, index);
    _closeTimer.startOnce(CLOSE_DELAY);
}

void LibraryMenu::showPatchEditor(const PatchPtr& patch) {
    // A row tapped just before may have started the timer. Left running, it would close the panel
    // and the new editor with it.
    _closeTimer.stop();
    hidePatchEditor();
    const auto close = [this](const PatchPtr& savedPatch) {
        // HideMenu() hides the editor as well, but without a patch, so the one to redraw is passed
        // on here first.
        hidePatchEditor(savedPatch);
        HideMenu();
    };
    // The stripe along the panel's edge stays in view.
    const QRectF area = menuContents().boundingRect().adjusted(MenuTab::TAB_STRIPE_WIDTH, 0, 0, 0);
    _patchEditor = menuContents().addChild<PatchEditor>(area, _hub, patch, Callback<PatchPtr>(this, close));
}

void LibraryMenu::hidePatchEditor(const PatchPtr& patchToRedraw) {
    if (_patchEditor) {
        _patchEditor->dispose();
        _hub.saveDialogClosed();
    }
    if (patchToRedraw)
        patchToRedraw->ForceRefreshEvent();
}

} // namespace tessary
