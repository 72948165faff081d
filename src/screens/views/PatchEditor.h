// The SAVE PRESET dialog: asks for a title and for the slots to store a preset in, or undoes its edits.
#pragma once

#include "hub/HubScreen.h"
#include "hub/PatchSave.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"

namespace tessary {

class Hub;
class SaveDestination;

class PatchEditor final : public DisplayObject, public SaveDialog {
public:
    // `close` disposes of the dialog. It gets the edited preset after a save, and null otherwise.
    PatchEditor(const QRectF& area, Hub& hub, PatchPtr editedPatch, Callback<PatchPtr> close);

    void presetLookUpResponse(int slot) override;
    void reloadPatchFromAmpHandler() override { _close(nullptr); }

private:
    void addTitleBox(const QRectF& area);
    void addDestinations(const QRectF& area);
    void addButtons(const QRectF& area);

    void refreshPatchDisplay();
    void refreshButtons();
    void onAmpTickChanged();
    void onSavePatchTapHandler();
    void onSaveProgress(SaveResult result);

    Hub& _hub;
    PatchPtr _editedPatch;
    Callback<PatchPtr> _close;
    bool _saving = false;

    DisplayObject* _content;
    TextInput* _title = nullptr;
    SaveDestination* _amp = nullptr;
    SaveDestination* _library = nullptr;
    Button* _undoButton = nullptr;
    Button* _saveButton = nullptr;
};

} // namespace tessary
