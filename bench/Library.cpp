// Reading and saving the library, from the call until the answer is on the app's thread.
#include "bench/BareStatements.h"
#include "bench/BenchPhone.h"
#include "bench/Figures.h"
#include "bench/Measurements.h"
#include "platform/time/SystemClock.h"
#include "services/TessaryService/SecureLocalSettings.h"
#include "services/database/Database.h"
#include "services/database/deviceDA.h"

#include <QtEndian>

namespace tessary::bench {
namespace {

// The app's database with the factory presets, the first of which is the active one.
class Library : public Owner, LogSink, AmpOutput, ActivePatchSource {
public:
    Library() {
        BareStatements::watchOpening([this] {
            _database.initialiseDatabase();
            PendingWork::settle();
        });
        _dataAccess.emplace(*_database.conn, static_cast<LogSink&>(*this), static_cast<AmpOutput&>(*this),
                            static_cast<ActivePatchSource&>(*this));
        read();
    }

    void read() {
        bool whole = false;
        _dataAccess->getAllPatches({this, [&](const QueryResult<PatchList>& result) {
                                        _patches = result.data;
                                        whole = _patches.size() == LIBRARY_SIZE && _patches.back()->reverb();
                                    }});
        PendingWork::settle();
        require(whole, "the library was not read");
    }

    // Each save changes the name and every value.
    void save() {
        const PatchPtr patch = activePatch();
        const bool high = std::exchange(_valuesAreLow, !_valuesAreLow);
        patch->setName(high ? "High" : "Low");
        for (const Stage& stage : stages) {
            for (const ParameterPtr& parameter : patch->device(stage)->DeviceParameters)
                parameter->setPatchParamValue(high ? parameter->max : parameter->min);
        }
        bool saved = false;
        _dataAccess->savePatch(patch,
                               {this, [&](const QueryResult<PatchPtr>& result) { saved = result.ok(); }},
                               false, PatchMode::TESSARY);
        PendingWork::settle();
        require(saved, "the preset was not saved");
    }

private:
    void addLog(const QString&, const QString& message, const QString&) override { require(false, message); }
    void sendMidiMsgByteArray(ByteSpan, bool) override {}
    PatchPtr activePatch() const override { return _patches.empty() ? nullptr : _patches.front(); }

    SystemClock _clock;
    BenchPhone _phone;
    SecureLocalSettings _settings{_phone.secrets};
    Database _database;
    std::optional<deviceDA> _dataAccess;
    PatchList _patches;
    bool _valuesAreLow = false;
};

// SQLite counts them in the file's header.
int commitsSoFar() {
    constexpr int counterOffset = 24;
    QFile file(Database::filePath());
    require(file.open(QFile::ReadOnly), "can't read the database file");
    return qFromBigEndian<qint32>(file.read(counterOffset + sizeof(qint32)).constData() + counterOffset);
}

int commitsOf(const std::function<void()>& work) {
    const int before = commitsSoFar();
    work();
    return commitsSoFar() - before;
}

} // namespace

// The bare query is the app's own five: models, parameters, presets, their devices and their values.
Rows libraryRead() {
    Library library;
    const auto read = [&] { library.read(); };
    BareStatements bare(read);
    require(bare.run() > LIBRARY_SIZE * std::ssize(stages), "the bare query read too little");

    const std::vector<double> times = timeSideBySide({read, [&] { bare.run(); }});
    return {{"reading the library", ratio(times[0], times[1]), "3 x bare", times[0] <= 3 * times[1]}};
}

// Two saves at a time, there and back, because SQLite skips the writing of what has not changed.
Rows librarySave() {
    Library library;
    const int commits = commitsOf([&] { library.save(); });
    const auto saveTwice = [&] {
        library.save();
        library.save();
    };
    BareStatements bare(saveTwice);
    require(commitsOf([&] { bare.run(); }) == 2 * commits, "the bare transactions wrote nothing");

    const std::vector<double> times = timeSideBySide({saveTwice, [&] { bare.run(); }});
    return {{"a library save", QString("%1 commit, ").arg(commits) + ratio(times[0] / 2, times[1] / 2),
             "1 commit, 2 x bare", commits == 1 && times[0] <= 2 * times[1]}};
}

} // namespace tessary::bench
