#include "hub/Storage.h"

#include "core/util/GUID.h"
#include "hub/HubParts.h"
#include "platform/runtime/Trace.h"
#include "services/TessaryService/SecureLocalSettings.h"

namespace tessary {
namespace {

constexpr int FIRST_PLAYLIST_ID = 1;
// Where the reference database lists it, after the two dial settings.
constexpr int AUTO_CONNECT_INDEX = 2;

void databaseErrorHandler(const SqlError& error) {
    trace("Database error: " + error.message);
}

} // namespace

Storage::Storage(HubParts& hub) : _hub(hub) {
    _db.addEventListener(Database::OPEN, this, &Storage::databaseOpenedHandler);
    _db.addEventListener(Database::ERROR, this, databaseErrorHandler);
    _db.initialiseDatabase();
}

void Storage::setAutoConnect(bool on) {
    if (Setting* loaded = _tessarySettings.getSettingById(Setting::SETTING_ID_AUTO_CONNECT)) {
        loaded->set(&Setting::BooleanValue, on);
        if (_deviceDAO)
            _deviceDAO->saveSingleSetting(*loaded, {});
        return;
    }
    // Without its row the choice would hold for neither this run nor the next, so both get one.
    Setting& added = _tessarySettings.Settings.emplace_back(Setting{.Id = Setting::SETTING_ID_AUTO_CONNECT,
                                                                    .Index = AUTO_CONNECT_INDEX,
                                                                    .Name = "autoConnect",
                                                                    .Label = "Auto-Connect",
                                                                    .Type = SettingType::Boolean,
                                                                    .BooleanValue = on});
    if (_deviceDAO)
        _deviceDAO->saveNewSetting(added, {});
}

void Storage::getPatchesFromDb() {
    if (_deviceDAO)
        _deviceDAO->getAllPatches({this, &Storage::getPatchesHandler});
}

void Storage::databaseOpenedHandler() {
    _deviceDAO.emplace(*_db.conn, _hub.log, _hub.midiOut, _hub.presets);
    ensureAppId();
    // The reads wait behind the removal on the database's own thread, and run while the first frame is drawn.
    _deviceDAO->removeDuplicatePatches();
    loadEverything();
}

void Storage::ensureAppId() {
    if (!SecureLocalSettings::GetTessaryAppId().trimmed().isEmpty())
        return;
    if (const QString appId = GUID::create(); !appId.trimmed().isEmpty())
        SecureLocalSettings::SetTessaryAppId(appId);
    else
        _hub.log.addLog(LOG_LEVEL_WARNING, "Failed to look up or generate AppId",
                        "ControlPanel.databaseOpenedHandler();");
}

// The answers come in this order, and the handlers rely on it.
void Storage::loadEverything() {
    _deviceDAO->getAllSettings({this, &Storage::getAllSettingsHandler});
    _hub.connection.loadKnownAmps();
    _deviceDAO->getAllDevices({this, &Storage::getAllDevicesHandler});
    getPatchesFromDb();
    _hub.conflicts.getConflictPatchesFromDb();
    _deviceDAO->getHelpData({this, &Storage::getHelpHandler});
    _hub.playlistManager.dao = deviceDAO();
    _hub.playlistManager.loadPlaylist(FIRST_PLAYLIST_ID);
}

void Storage::getAllSettingsHandler(const QueryResult<std::vector<Setting>>& settings) {
    if (settings.ok())
        _tessarySettings.Settings = settings.data;
    _hub.presets.setPatchMode(PatchMode::TESSARY);
}

void Storage::getAllDevicesHandler(const QueryResult<std::vector<DevicePtr>>& devices) {
    if (!devices.ok())
        return;
    _catalogue = Catalogue(devices.data);
    _hub.screen.catalogueLoaded();
}

void Storage::getPatchesHandler(const QueryResult<PatchList>& patches) {
    if (patches.ok())
        _hub.presets.setLibrary(patches.data);
}

void Storage::getHelpHandler(const QueryResult<std::vector<HelpItem>>& help) {
    if (help.ok())
        _helpData = help.data;
    for (const HelpItem& topic : _helpData)
        trace(topic.toString());
    // No sooner: a quick amp or service would find the known amps, the catalogue or the library missing.
    _hub.account.setupWebserviceAccess();
    _hub.scanner.scanForAmps();
}

} // namespace tessary
