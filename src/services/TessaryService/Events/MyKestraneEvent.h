// How the account service's requests end. Each is answered by one of two events, dispatched on the client,
// except a log-in, whose answer goes to its caller alone.
#pragma once

#include "core/enums/UploadSyncType.h"
#include "platform/events/EventDispatcher.h"
#include "services/TessaryService/Models/PatchVM.h"

namespace tessary {

struct MyKestraneEvent {
    static constexpr EventType<MyKestraneEvent> EVENT_LOGS_POSTED_OK{"EVENT_LOGS_POSTED_OK"};
    static constexpr EventType<MyKestraneEvent> EVENT_LOGS_POSTED_ERROR{"EVENT_LOGS_POSTED_ERROR"};

    bool failed() const { return !ErrorMessage.isNull(); }

    // Null on success. Only a refused log-in can leave it empty.
    QString ErrorMessage;
};

struct AuthEvent : MyKestraneEvent {
    // The bearer token. The client doesn't store it; whoever asked does.
    QString AuthCode;
    QDateTime AuthExpiryDate;
};

// Ends an upload, and a factory reset.
struct PatchesSavedEvent : MyKestraneEvent {
    static constexpr EventType<PatchesSavedEvent> PATCHES_SAVE_COMPLETE{"PATCHES_SAVE_COMPLETE"};
    static constexpr EventType<PatchesSavedEvent> PATCHES_SAVE_FAILED{"PATCHES_SAVE_FAILED"};

    // The service's verdicts on an upload.
    std::vector<PatchVM> ConfirmationPatches;
};

struct ServerSyncCheckEvent : MyKestraneEvent {
    static constexpr EventType<ServerSyncCheckEvent> SERVER_SYNC_TEST_COMPLETE{"SERVER_SYNC_TEST_COMPLETE"};
    static constexpr EventType<ServerSyncCheckEvent> SERVER_SYNC_TEST_FAILED{"SERVER_SYNC_TEST_FAILED"};

    // Whatever number the service sent.
    UploadSyncType SyncTypeRequired = UploadSyncType::NONE;
};

struct ServerSyncCompleteEvent : MyKestraneEvent {
    static constexpr EventType<ServerSyncCompleteEvent> SERVER_SYNC_CONFIRM_COMPLETE_OK{
        "SERVER_SYNC_CONFIRM_COMPLETE_OK"};
    static constexpr EventType<ServerSyncCompleteEvent> SERVER_SYNC_CONFIRM_COMPLETE_FAILED{
        "SERVER_SYNC_CONFIRM_COMPLETE_FAILED"};
};

struct RegistrationEvent : MyKestraneEvent {
    static constexpr EventType<RegistrationEvent> REGISTRATION_COMPLETE{"REGISTRATION_COMPLETE"};
    static constexpr EventType<RegistrationEvent> REGISTRATION_FAILED{"REGISTRATION_FAILED"};
};

} // namespace tessary
