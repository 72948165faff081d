// The MENU panel: four rows that each open a screen over them, and the versions of the amp and the app.
#pragma once

#include "hub/Hub.h"
#include "screens/Menus/MenuPanel.h"
#include "screens/Menus/TitleBar.h"

namespace tessary {

class AmpConnectionView;
class HelpView;
class TunerView;

class SettingsMenu final : public MenuPanel {
public:
    SettingsMenu(const TabPlace& place, Hub& hub);

    void updateDeviceInfoLabels();

private:
    void onDisplayHandler() override;
    void abortAllSpinners() override;
    void closeSubmenus() override;

    void addRows();
    void addVersionLines();
    void ampConnectionEventHandlerWorker();
    void showBadge(bool shown);
    void openScreen(const QString& rowId);

    Hub& _hub;
    TitleBar* _settingTitleConnect;
    TitleBar* _settingTitleProfile;
    Label* _mainFirmwareVersionLabel;
    Label* _dspVersionLabel;
    Label* _bluetoothVersionLabel;

    // Each is held for as long as it is open.
    DisplayPtr<AmpConnectionView> _ampConnectionView;
    DisplayPtr<TunerView> _tunerView;
    DisplayPtr<HelpView> _helpView;
};

} // namespace tessary
