// The root of the display: builds the main screen and the side panels, and draws what the hub decides.
#pragma once

#include "hub/Hub.h"
#include "hub/HubScreen.h"
#include "platform/controls/SpinnerList.h"
#include "screens/ItemRenderers/TopBarPatchItemRenderer.h"
#include "screens/VarnokMobileTheme.h"

namespace tessary {

class AmpConnectionView;
class ConnectionButton;
class Control;
class DeviceControls;
class DevicePanel;
class KestraneSlider;
class LibraryMenu;
class ModeButton;
class NumberPad;
class SettingsMenu;
class TunerView;

// HubScreen is a private base and its overrides are private too, so outside code can't drive the
// display through a ControlPanel and has to go through `hub()`. Members of the class may still
// convert the panel to a HubScreen and hand it out as one.
class ControlPanel final : public DisplayObject, private HubScreen {
public:
    explicit ControlPanel(VarnokANE& ane);

    Hub& hub() { return _hub; }

private:
    void setupKnobs();
    void setupTopPanel();
    void setupModeButton();
    void setupConnectionButton();
    void setupMenus();
    // Gives the height that it takes from the dials.
    double showLogo();
    // Effect stages map to one panel and all other stages to the other. Both pointers start null
    // and the result is dereferenced unchecked, so call this only once both panels exist.
    DevicePanel& panelOf(const Stage& stage) const { return *(stage.isEffect() ? _fxMenu : _ampMenu); }

    void onNumberPadDisplayHandler(Control* dial);
    void patchScroller_scrollCompleteHandler();
    // Changes nothing on the display itself: the index goes to the hub, which has
    // `setSelectedPatch` for moving the display.
    void ampPatchSelected(int index) { _hub.selectPatch(index); }

    void patchModeChanged() override;
    void ReloadPatchScroller() override;
    void libraryReloaded() override;
    void setSelectedPatch(int index, bool setPatchScrollerPos) override;
    SaveDialog* patchEditor() override;
    void layoutMainDials(const DevicePtr& preAmp) override;
    void refreshSavedValues() override;
    void catalogueLoaded() override;
    void setSelectedDevice(const Stage& stage) override;
    void setSelectedDevicesOfOpenPanels() override;
    void refreshStateUI(const Stage& stage) override;
    void updateDeviceControlForParam(const Stage& stage, const Parameter& parameter) override;
    void showConnectionButton() override;
    void hideConnectionButton() override;
    void openAmpConnectionView() override;
    void showModeButton() override;
    void hideModeButton() override;
    void showSyncIndicator(SyncIndicatorState state) override;
    void updateDeviceInfoLabels() override;
    void openTunerView() override;
    void closeTunerView() override;

    VarnokMobileTheme _varnokMobileTheme;
    // Held by value, so it lives as long as the panel. Members are destroyed in reverse order,
    // which means the two DisplayPtr members at the end go before the hub does.
    Hub _hub;

    // This pointer and the next two have no initializer, so they must be set before anything reads
    // them; the other pointers below start null.
    DisplayObject* _mainContainer;
    KestraneSlider* _lvlSlider;
    NumberPad* _numberPad;
    DeviceControls* _lvlControls = nullptr;
    SpinnerList<TopBarPatchItemRenderer>* _patchScroller = nullptr;
    ConnectionButton* _connectionButton = nullptr;
    ModeButton* _modeButton = nullptr;

    LibraryMenu* _libraryMenu = nullptr;

    DevicePanel* _ampMenu = nullptr;
    DevicePanel* _fxMenu = nullptr;

    SettingsMenu* _settingsMenu = nullptr;

    DisplayPtr<AmpConnectionView> _ampConnectionView;
    DisplayPtr<TunerView> _tunerView;
};

} // namespace tessary
