// The known amps, the settings and the help topics.
#include "services/database/deviceDA.h"

namespace tessary {
namespace {

// Milliseconds since 1970 in UTC, or NULL for a date that isn't valid, as with an amp that was
// never connected. readAmp turns the number back into a date.
SqlValue storedTime(const QDateTime& date) {
    return date.isValid() ? SqlValue(date.toMSecsSinceEpoch()) : SqlValue();
}

// The fields take the columns in the order of the SELECT in getKnownAmps, where uid stands before
// connectionType.
Amp readAmp(SqlRow& row) {
    Amp amp{.name = row.text(), .uid = row.text(), .connectionType = row.text()};
    // Milliseconds since 1970 don't fit into 32 bits: 1700000000000 is far above 2147483647, hence
    // the big integer. A time of 0 leaves lastConnected unset.
    if (const qint64 time = row.bigInteger())
        amp.lastConnected = QDateTime::fromMSecsSinceEpoch(time);
    return amp;
}

// Reads the columns in the order of getAllSettings, so both lists must change together. A type
// text that settingTypes doesn't know becomes None instead of failing the whole read, and any
// number but 0 counts as true.
Setting readSetting(SqlRow& row) {
    return {.Id = row.integer(),
            .Index = row.integer(),
            .Name = row.text(),
            .Label = row.text(),
            .Type = settingTypes.fromText(row.text()).value_or(SettingType::None),
            .StringValue = row.text(),
            .BooleanValue = row.integer() != 0,
            .IntValue = row.integer(),
            .NumberValue = row.real(),
            .Min = row.real(),
            .Max = row.real(),
            .SliderStep = row.real(),
            .SliderPage = row.real()};
}

// Follows the column order of the SELECT in getHelpData.
HelpItem readHelpItem(SqlRow& row) {
    return {.atlasName = row.text(),
            .title = row.text(),
            .displayOrder = row.integer(),
            .screenCount = row.integer()};
}

} // namespace

void deviceDA::getKnownAmps(QueryResultHandler<std::vector<Amp>> handler) {
    // The amp connected last comes first. SQLite sorts NULL below every number, so amps without a
    // time end up last. A missing uid is read as an empty text, which is also what saveKnownAmp
    // stores for one.
    constexpr auto sql = R"(
        SELECT name, ifnull(uid, ''), connectionType, lastConnected FROM amp ORDER BY lastConnected DESC)";
    const auto job = [](SqlSession& db) { return db.select(sql, {}, readAmp); };
    run("deviceDA.getKnownAmps - ", job, handler);
}

// Only ever inserts a row. For an amp that is already stored, updateLastConnectedForKnownAmp sets
// the new time.
void deviceDA::saveKnownAmp(const Amp& amp, QueryResultHandler<> handler) {
    constexpr auto sql = R"(
        INSERT INTO amp (name, connectionType, uid, lastConnected)
        VALUES (:name, :connectionType, :uid, :lastConnected))";
    changeRows("deviceDA.saveKnownAmpErrorHandler - ", sql,
               {{":name", amp.name},
                {":connectionType", amp.connectionType},
                {":uid", amp.uid.value_or("")},
                {":lastConnected", storedTime(amp.lastConnected)}},
               handler);
}

// The amp is found by its name, so every row with that name gets the time. An amp without a name
// is passed over, and its handler isn't called. The amp handed in goes along for the answer;
// nothing is read back.
void deviceDA::updateLastConnectedForKnownAmp(const Amp& amp, QueryResultHandler<Amp> handler) {
    if (amp.name.isEmpty())
        return;
    changeRows("deviceDA.updateLastConnectedErrorHandler - ",
               "UPDATE amp SET lastConnected = :lastConnected WHERE name = :name",
               {{":name", amp.name}, {":lastConnected", storedTime(amp.lastConnected)}}, handler, amp);
}

void deviceDA::getAllSettings(QueryResultHandler<std::vector<Setting>> handler) {
    // INDEX is a keyword in SQL, so the column's name needs the brackets here and in
    // saveNewSetting.
    constexpr auto sql = R"(
        SELECT id, [index], name, label, type, stringValue, booleanValue, intValue, numberValue,
               min, max, sliderStep, sliderPage
        FROM setting ORDER BY [index])";
    const auto job = [](SqlSession& db) { return db.select(sql, {}, readSetting); };
    run("deviceDA.getAllSettings.errorHandler - ", job, handler);
}

// Writes just the four value columns; name, label, type and limits stay as stored. Id 0 stands for
// a setting without a row: nothing is written and the handler isn't called.
void deviceDA::saveSingleSetting(const Setting& setting, QueryResultHandler<Setting> handler) {
    if (setting.Id == 0)
        return;
    constexpr auto sql = R"(
        UPDATE setting SET intValue = :int, numberValue = :number, stringValue = :string, booleanValue = :boolean
        WHERE id = :id)";
    changeRows("deviceDA.saveSingleSettingErrorHandler - ", sql,
               {{":id", setting.Id},
                {":int", setting.IntValue},
                {":number", setting.NumberValue},
                {":string", setting.StringValue},
                {":boolean", setting.BooleanValue ? 1 : 0}},
               handler, setting);
}

// Adds the setting, or refreshes it if its id is already there. Id 0 is passed over without
// calling the handler, as in saveSingleSetting.
void deviceDA::saveNewSetting(const Setting& setting, QueryResultHandler<Setting> handler) {
    if (setting.Id == 0)
        return;
    // In the conflict clause `excluded` is the row that couldn't be inserted. If setting 7 exists
    // and comes in again with intValue 3 and another label, it takes the 3 and its other values
    // but keeps the stored label, type, limits and slider steps.
    constexpr auto sql = R"(
        INSERT INTO setting (id, [index], name, label, type, intValue, numberValue, stringValue, booleanValue,
                             min, max, sliderStep, sliderPage)
        VALUES (:id, :index, :name, :label, :type, :int, :number, :string, :boolean, :min, :max, :step, :page)
        ON CONFLICT (id) DO UPDATE SET intValue = excluded.intValue, numberValue = excluded.numberValue,
            stringValue = excluded.stringValue, booleanValue = excluded.booleanValue)";
    // The type is stored as its text, which readSetting looks up again through the same table.
    changeRows("deviceDA.saveNewSettingErrorHandler - ", sql,
               {{":id", setting.Id},
                {":index", setting.Index},
                {":name", setting.Name},
                {":label", setting.Label},
                {":type", settingTypes.Text(setting.Type)},
                {":int", setting.IntValue},
                {":number", setting.NumberValue},
                {":string", setting.StringValue},
                {":boolean", setting.BooleanValue ? 1 : 0},
                {":min", setting.Min},
                {":max", setting.Max},
                {":step", setting.SliderStep},
                {":page", setting.SliderPage}},
               handler, setting);
}

void deviceDA::getHelpData(QueryResultHandler<std::vector<HelpItem>> handler) {
    constexpr auto sql = "SELECT atlasName, title, displayOrder, screenCount FROM help ORDER BY displayOrder";
    const auto job = [](SqlSession& db) { return db.select(sql, {}, readHelpItem); };
    run("deviceDA.getHelpData.errorHandler - ", job, handler);
}

} // namespace tessary
