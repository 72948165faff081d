/*
 * Runs keychain jobs one at a time on a single worker thread, while the caller waits for the
 * answer. `ask` hands the question to that thread, where `finish` spins a local event loop until
 * QtKeychain reports, then reduces the error to one of three states. The key travels as hex text,
 * since the jobs here carry text.
 */
#include "platform/secrets/SystemKeychain.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

#include <future>

namespace tessary {
namespace {

constexpr QLatin1String SERVICE{"Tessary"};
constexpr QLatin1String KEY_ENTRY{"account-store-key"};
constexpr QLatin1String PROBE_ENTRY{"probe"};

Keychain::State finish(QKeychain::Job& job, const QString& entry) {
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    // The jobs live on their callers' stacks, so they must not delete themselves.
    job.setAutoDelete(false);
    job.setKey(entry);
    job.start();
    loop.exec();

    switch (job.error()) {
    case QKeychain::NoError:
    // A missing entry counts as open and shows only in the empty key.
    case QKeychain::EntryNotFound:
        return Keychain::State::Open;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        return Keychain::State::Locked;
    default:
        return Keychain::State::Missing;
    }
}

Keychain::Answer readEntry(const QString& entry) {
    QKeychain::ReadPasswordJob job(SERVICE);
    const Keychain::State state = finish(job, entry);
    return {state, QByteArray::fromHex(job.textData().toLatin1())};
}

Keychain::State writeEntry(const QString& entry, const QByteArray& bytes) {
    QKeychain::WritePasswordJob job(SERVICE);
    job.setTextData(bytes.toHex());
    return finish(job, entry);
}

// A keychain that the user leaves locked may answer that it has no such entry. That is only believed once
// the keychain has taken a write, or a new key would replace the one that the store needs.
Keychain::Answer readKeyEntry() {
    Keychain::Answer answer = readEntry(KEY_ENTRY);
    if (answer.state != Keychain::State::Open || !answer.key.isEmpty())
        return answer;
    if (const Keychain::State state = writeEntry(PROBE_ENTRY, "?"); state != Keychain::State::Open)
        return {state};
    QKeychain::DeletePasswordJob removal(SERVICE);
    finish(removal, PROBE_ENTRY);
    // Asked again, as the write may have had the keychain unlocked, and the key may now be found.
    return readEntry(KEY_ENTRY);
}

} // namespace

SystemKeychain::SystemKeychain() {
    _thread.setMaxThreadCount(1);
    // A negative timeout keeps the idle thread from expiring, so later jobs meet the same one.
    _thread.setExpiryTimeout(-1);
}

Keychain::Answer SystemKeychain::readKey() {
    return ask(readKeyEntry);
}

bool SystemKeychain::writeKey(const QByteArray& key) {
    return ask([&] { return Answer{writeEntry(KEY_ENTRY, key)}; }).state == State::Open;
}

Keychain::Answer SystemKeychain::ask(const std::function<Answer()>& question) {
    // A packaged task can't be copied, but a `std::function` needs a callable that can, hence the
    // shared pointer.
    const auto task = std::make_shared<std::packaged_task<Answer()>>(question);
    std::future<Answer> answer = task->get_future();
    _thread.start([task] { (*task)(); });
    return answer.get();
}

} // namespace tessary
