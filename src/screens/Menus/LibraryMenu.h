// The first side panel: the presets of the mode to choose from, and the home of the save dialog.
#pragma once

#include "platform/controls/List.h"
#include "screens/ItemRenderers/PatchItemRenderer.h"
#include "screens/Menus/MenuPanel.h"
#include "screens/views/PatchEditor.h"

namespace tessary {

// Bubbles `EVENT_PATCH_SELECTED` when the row of a preset other than the active one is tapped.
class LibraryMenu final : public MenuPanel {
public:
    static constexpr Colour HIGHLIGHT_COLOUR = 0xABA064;
    static constexpr Colour NORMAL_COLOUR = 0x232321;

    LibraryMenu(const TabPlace& place, Hub& hub);

    // Null while none is open. The dialog goes when the panel closes.
    PatchEditor* patchEditor() const { return _patchEditor.get(); }
    void openInPatchEditMode(const PatchPtr& patch);

    void setSelectedPatch(int index) { _list->setSelectedIndex(index); }
    // Does nothing while the list is not in use; it is filled when the panel is next touched.
    void refreshPatchListData();
    void scrollToIndex(int index) { _list->scrollToDisplayIndex(index); }

private:
    void willDisplayHandler() override;
    void onHideHandler() override;
    void closeSubmenus() override { hidePatchEditor(); }

    void onRowTapped(int index);
    void showPatchEditor(const PatchPtr& patch);
    void hidePatchEditor(const PatchPtr& patchToRedraw = {});

    Hub& _hub;
    List<PatchItemRenderer>* _list;
    // From the touch that opens the panel to the end of its closing slide.
    bool _listIsInUse = false;
    DisplayPtr<PatchEditor> _patchEditor;
    Timer _closeTimer{this, [this] { HideMenu(); }};
};

} // namespace tessary
