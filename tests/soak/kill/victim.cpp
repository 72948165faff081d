// The app without its screen, for KillTest to kill: soak_victim TASK DATA_FOLDER SERVICE ROUND [DISK_SIZE].
// It prints "begin" and "end" around its task, and what it has been told about each save.
#include "desktop/AmpRig.h"
#include "hub/Hub.h"
#include "native/songpicker/AndroidSongPicker.h"
#include "platform/runtime/Runtime.h"
#include "platform/secrets/EncryptedStore.h"
#include "services/TessaryService/PatchSyncManager.h"
#include "services/TessaryService/SecureLocalSettings.h"
#include "services/amplink/VarnokANE.h"
#include "services/nativeextensions/SongPicker.h"
#include "tests/soak/OtherPhone.h"
#include "tests/support/Fakes.h"
#include "tests/support/RecordingScreen.h"

#include <QCoreApplication>

#include <sys/resource.h>

#include <csignal>
#include <iostream>

namespace tessary::test {
namespace {

constexpr int SAVES_PER_ROUND = 6;

void say(const QString& line) {
    std::cout << line.toStdString() << std::endl;
}

// No file can be written beyond this size, which needs neither root nor a file system of its own.
void fillDisk(rlim_t size) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{size, size};
    setrlimit(RLIMIT_FSIZE, &limit);
}

class Victim : public Owner {
public:
    Victim(const QString& dataFolder, const QString& service)
        : _phone(HostKind::Android, "Victim", dataFolder), _secrets(dataFolder, _keychain) {
        _phone.setServiceAddress(service);
        _runtime.registerExtension(SongPicker::EXTENSION_ID, _songPicker);
        _runtime.addEventListener(Runtime::UNCAUGHT_ERROR, this, [] { std::abort(); });
    }

    void start() {
        _hub.emplace(_screen, _ane);
        _clock.settle();
    }

    // The first slots get the sounds of the last fifty, and a name that tells which.
    void save(int round) {
        for (int slot = 0; slot < SAVES_PER_ROUND; ++slot) {
            const int source = 50 + (round * SAVES_PER_ROUND + slot) % 50;
            const QString title = QString("%1 in round %2").arg(source).arg(round);
            const auto report = [=](const QString& state) {
                say(QString("%1:%2:%3").arg(state).arg(slot).arg(title));
            };
            report("saving");
            _hub->savePatch(
                {_hub->tessaryPatches().at(source), title, std::nullopt, slot},
                {this, [=](SaveResult result) { report(result == SaveResult::Saved ? "saved" : "failed"); }});
            _clock.settle();
        }
    }

    void sync() {
        _hub->patchSyncManager()->startPatchesSync();
        _clock.settle();
        say(_hub->syncError() ? "not synced" : "synced");
    }

private:
    VirtualClock _clock{QDateTime({2021, 3, 5}, {12, 0})};
    Phone _phone;
    Runtime _runtime{_phone};
    RecordedAlerts _alerts;
    NoKeychain _keychain;
    EncryptedStore _secrets;
    SecureLocalSettings _accountStore{_secrets};
    AmpRig _rig{_runtime, HostKind::Android, {AmpChoice::Kind::None}};
    AndroidSongPicker _songPicker{_phone, _rig.audioRoutes()};
    VarnokANE _ane;
    RecordingScreen _screen;
    std::optional<Hub> _hub;
};

void run(const QStringList& arguments) {
    const QString& task = arguments.at(1);
    Victim victim(arguments.at(2), arguments.at(3));
    if (task == "log-in") {
        SecureLocalSettings::SetTessaryServiceUsername(OtherPhone::EMAIL);
        SecureLocalSettings::SetTessaryServicePassword(OtherPhone::PASSWORD);
    }
    if (task != "start")
        victim.start();
    if (arguments.size() > 5)
        fillDisk(arguments.at(5).toUInt());

    say("begin");
    if (task == "start")
        victim.start();
    else if (task == "save")
        victim.save(arguments.at(4).toInt());
    else
        victim.sync();
    say("end");
}

} // namespace
} // namespace tessary::test

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    tessary::test::run(QCoreApplication::arguments());
}
