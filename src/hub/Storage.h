// The database, and what start-up loads from it.
#pragma once

#include "core/TessarySettings.h"
#include "core/objects/Catalogue.h"
#include "services/database/Database.h"
#include "services/database/deviceDA.h"

namespace tessary {

struct HubParts;

class Storage : public Owner {
public:
    explicit Storage(HubParts& hub);

    // Null until the database is open. Every valid preset came through it, directly or by the catalogue.
    deviceDA* deviceDAO() { return _deviceDAO ? &*_deviceDAO : nullptr; }

    const TessarySettings& tessarySettings() const { return _tessarySettings; }
    const Catalogue& catalogue() const { return _catalogue; }
    const std::vector<HelpItem>& helpData() const { return _helpData; }

    void setAutoConnect(bool on);
    void getPatchesFromDb();

private:
    void databaseOpenedHandler();
    void ensureAppId();
    void loadEverything();
    void getAllSettingsHandler(const QueryResult<std::vector<Setting>>& settings);
    void getAllDevicesHandler(const QueryResult<std::vector<DevicePtr>>& devices);
    void getPatchesHandler(const QueryResult<PatchList>& patches);
    void getHelpHandler(const QueryResult<std::vector<HelpItem>>& help);

    HubParts& _hub;
    Database _db;
    std::optional<deviceDA> _deviceDAO;
    TessarySettings _tessarySettings;
    Catalogue _catalogue;
    std::vector<HelpItem> _helpData;
};

} // namespace tessary
