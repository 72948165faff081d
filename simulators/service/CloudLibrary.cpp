/*
 * Decides what a phone and the service tell each other about presets when they sync. Each stored
 * slot has a random version, and the delivery table holds, for each installation, the version last
 * offered, the one confirmed and whether a dispute is open. An uploaded preset is judged against
 * that row, and the answer writes the row back. Slots that were not uploaded follow if they are
 * unconfirmed. A later confirm() turns what was offered into what is confirmed.
 */
#include "simulators/service/CloudLibrary.h"

#include <QJsonDocument>

#include <set>

namespace tessary {
namespace {

// Both enums travel as plain numbers, so the order of their values is fixed.
enum SyncKind { NO_SYNC, EDITS_SYNC, FULL_SYNC };
enum ConflictStatus { NO_CONFLICT, UNRESOLVED, KEEP_PHONE, KEEP_SERVICE };

// Gives 16 hexadecimal digits, so no version can equal the four characters of SAVED_ON_PHONE.
constexpr int VERSION_BYTES = 8;
// What the app puts in place of the version when the user saves a preset.
constexpr QLatin1String SAVED_ON_PHONE{"1234"};

// IS NOT also holds against NULL, so a slot for which this installation has no delivery row counts
// as unconfirmed.
constexpr const char* UNCONFIRMED_SLOTS =
    "SELECT preset.slot FROM preset LEFT JOIN delivery ON delivery.account = preset.account AND "
    "delivery.slot = preset.slot AND appId = ? WHERE preset.account = ? AND confirmed IS NOT version "
    "ORDER BY preset.slot";

// Dates and row versions are left out, so a change in them alone makes no new version.
bool soundAlike(const QJsonObject& a, const QJsonObject& b) {
    return a["Name"].toString().trimmed() == b["Name"].toString().trimmed() &&
           a["PatchDeviceVMs"] == b["PatchDeviceVMs"];
}

} // namespace

int CloudLibrary::syncRequired() {
    if (!_database.finds("SELECT 1 FROM app WHERE account = ? AND appId = ?", _account, _appId))
        return FULL_SYNC;
    // A slot in conflict stays unconfirmed, which is how the user's choice gets fetched.
    return _database.finds(UNCONFIRMED_SLOTS, _appId, _account) ? EDITS_SYNC : NO_SYNC;
}

QJsonArray CloudLibrary::upload(const QJsonArray& presets, const FactoryData& factory) {
    QJsonArray verdicts;
    std::set<int> uploaded;
    for (const QJsonValue& value : presets) {
        const QJsonObject preset = value.toObject();
        const int number = preset["Number"].toInt(-1);
        uploaded.insert(number);
        verdicts.append(factory.accepts(preset)
                            ? judge(preset)
                            : QJsonObject{{"Number", number}, {"ServerSaveResult", "InvalidData"}});
    }

    // Read to the end first, because answer() writes to the delivery table that this query reads.
    std::vector<int> unconfirmed;
    for (const auto row = _database.query(UNCONFIRMED_SLOTS, _appId, _account); row->executeStep();)
        unconfirmed.push_back(row->getColumn(0).getInt());
    for (const int number : unconfirmed) {
        if (uploaded.contains(number))
            continue;
        // Sending a disputed version again would undo a choice that the user is making.
        if (const Slot slot = readSlot(number); !slot.disputed || slot.offered != slot.version)
            verdicts.append(answer(slot, "NewUpdate", NO_CONFLICT));
    }
    return verdicts;
}

void CloudLibrary::confirm() {
    _database.run("INSERT OR IGNORE INTO app VALUES (?, ?)", _account, _appId);
    // Disputed rows are skipped, and so keep asking for an edits sync.
    _database.run("UPDATE delivery SET confirmed = offered WHERE account = ? AND appId = ? AND NOT disputed",
                  _account, _appId);
}

// Each slot in the list gets a fresh version, which no installation has confirmed yet. Other slots
// stay as they are.
void CloudLibrary::replaceWith(const std::vector<QJsonObject>& presets) {
    for (const QJsonObject& preset : presets) {
        Slot slot{.number = preset["Number"].toInt()};
        store(slot, preset);
    }
}

CloudLibrary::Slot CloudLibrary::readSlot(int number) {
    const auto row = _database.query(
        "SELECT version, json, offered, confirmed, disputed FROM preset LEFT JOIN delivery ON "
        "delivery.account = preset.account AND delivery.slot = preset.slot AND appId = ? "
        "WHERE preset.account = ? AND preset.slot = ?",
        _appId, _account, number);
    if (!row->executeStep())
        return {.number = number};
    // Without a delivery row the last three columns are NULL, and read as empty text and 0.
    return {.number = number,
            .version = row->getColumn(0).getText(),
            .preset = QJsonDocument::fromJson(row->getColumn(1).getText()).object(),
            .offered = row->getColumn(2).getText(),
            .confirmed = row->getColumn(3).getText(),
            .disputed = row->getColumn(4).getInt() == 1};
}

void CloudLibrary::store(Slot& slot, const QJsonObject& preset) {
    slot.version = randomHex(VERSION_BYTES);
    slot.preset = preset;
    _database.run("INSERT OR REPLACE INTO preset VALUES (?, ?, ?, ?)", _account, slot.number, slot.version,
                  QJsonDocument(preset).toJson(QJsonDocument::Compact));
}

QJsonObject CloudLibrary::judge(const QJsonObject& preset) {
    Slot slot = readSlot(preset["Number"].toInt());
    const int status = preset["PatchConflictStatus"].toInt();
    const QByteArray rowVersion = preset["RowVersion"].toString().toUtf8();
    const bool isEmpty = slot.version.isEmpty();
    slot.disputed = false;

    if (status == KEEP_SERVICE && !isEmpty)
        return answer(slot, "NewUpdate", KEEP_SERVICE);

    // Keeping the phone's copy wins only over the version that was offered. If that was B and the
    // slot has since become C, a differing preset is disputed again.
    const bool knowsLatest = isEmpty || slot.confirmed == slot.version || rowVersion == slot.version ||
                             (status == KEEP_PHONE && slot.offered == slot.version);
    const bool differs = !soundAlike(preset, slot.preset);
    // Say the installation confirmed A and the slot is now at B. A differing preset that arrives
    // with 1234 is disputed, while one that still carries A is simply answered with B.
    if (differs && !knowsLatest) {
        slot.disputed = rowVersion == SAVED_ON_PHONE || status == KEEP_PHONE;
        return slot.disputed ? answer(slot, "UpdatedOnOtherDevice", UNRESOLVED)
                             : answer(slot, "NewUpdate", NO_CONFLICT);
    }
    if (differs)
        store(slot, preset);
    // The phone already holds this sound, so it counts as confirmed without a confirm().
    slot.confirmed = slot.version;
    return answer(slot, "Ok", status == NO_CONFLICT ? NO_CONFLICT : KEEP_PHONE);
}

QJsonObject CloudLibrary::answer(const Slot& slot, const char* verdict, int conflictStatus) {
    _database.run("INSERT OR REPLACE INTO delivery VALUES (?, ?, ?, ?, ?, ?)", _account, _appId, slot.number,
                  slot.version, slot.confirmed, slot.disputed);
    QJsonObject preset = slot.preset;
    preset["RowVersion"] = QString(slot.version);
    preset["ServerSaveResult"] = verdict;
    preset["PatchConflictStatus"] = conflictStatus;
    return preset;
}

} // namespace tessary
