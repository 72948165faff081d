// A preset: a name, a slot and the seven devices of the chain, with saved copies to tell what has changed.
#pragma once

#include "core/constants.h"
#include "core/objects/RetainedValues.h"
#include "core/objects/Stage.h"

#include <QDateTime>

#include <span>

namespace tessary {

class Patch;
using PatchPtr = std::shared_ptr<Patch>;
using PatchList = std::vector<PatchPtr>;

// What the database and the account service keep about a preset. None of it counts as a change.
struct PatchRecord {
    // The library row; 0 for a preset of the amp.
    int id = 0;
    // The account service's version; null when it has none.
    QString rowVersion;
    QDateTime dateCreated;
    QDateTime dateModified;
    bool isUploaded = false;
    int familyId = 0;
};

// What the user calls a preset and where it lies.
struct PatchLabel {
    int number = 0;
    QString name;
    QString description;
    QString artist;
    QString track;
};

class Patch : public EventDispatcher, public PatchRecord {
public:
    static constexpr EventType<> FORCE_REFRESH_EVENT{"ForcePatchRefresh"};

    // The label starts out as saved; the devices don't.
    Patch(PatchRecord record, PatchLabel label, QString deviceNameLastModified = {},
          PerStage<DevicePtr> devices = {});

    static PatchPtr createEmptyPatch();
    // The copy has devices of its own and shares the retained values. It is dirty until it is reset.
    PatchPtr clone() const;

    // Each setter announces a change; those of the texts and the number only when the value differs.
    int number() const { return _label.number; }
    const QString& name() const { return _label.name; }
    const QString& description() const { return _label.description; }
    const QString& artist() const { return _label.artist; }
    const QString& track() const { return _label.track; }
    // The phone that last changed the preset.
    const QString& modifiedUsing() const { return _modifiedUsing; }
    void setNumber(int number);
    void setName(const QString& name) { setText(_label.name, name); }
    void setDescription(const QString& description) { setText(_label.description, description); }
    void setArtist(const QString& artist) { setText(_label.artist, artist); }
    void setTrack(const QString& track) { setText(_label.track, track); }
    void setModifiedUsing(const QString& deviceName) { setText(_modifiedUsing, deviceName); }

    // Null in an amp slot that has not been read.
    const DevicePtr& device(const Stage& stage) const { return _devices[stage.index]; }
    const DevicePtr& preAmp() const { return device(PRE_AMP_STAGE); }
    const DevicePtr& powerAmp() const { return device(POWER_AMP_STAGE); }
    const DevicePtr& cabinet() const { return device(CABINET_STAGE); }
    const DevicePtr& pedal() const { return device(PEDAL_STAGE); }
    const DevicePtr& modulation() const { return device(MODULATION_STAGE); }
    const DevicePtr& delay() const { return device(DELAY_STAGE); }
    const DevicePtr& reverb() const { return device(REVERB_STAGE); }
    void setDevice(const Stage& stage, DevicePtr device);
    // Makes the stage's present model and on/off state the saved ones.
    void markDeviceSaved(const Stage& stage);

    bool isLibraryPatch() const { return id > 0; }
    bool isValid() const { return preAmp() && powerAmp() && cabinet(); }
    // Compares with the saved copies, so undoing a change makes the preset clean again.
    bool isDirty() const;
    void ResetSavedDataFromCurrent();
    // Another version of the preset has been stored under its unsaved edits. That version's record and label
    // become the preset's, and its models, states and values the saved ones, so that the edits are measured
    // against what is stored now. The edits stay, and `editsPredateStoredVersion` is set.
    void rebaseEditsOn(const Patch& stored);
    // What the other holds as saved becomes what this one holds as saved, and this one's values stay: they
    // show as changes where they differ. A parameter keeps its own saved value where the other has another
    // model in its place.
    void takeSavedDataFrom(const Patch& other);
    // Each stage has the model that is saved for it, so the saved values of all its parameters are here.
    bool hasItsSavedModels() const;

    void FirePropertyChangedEvent();
    void ForceRefreshEvent() { dispatchEvent(FORCE_REFRESH_EVENT); }

    void storeSavedParamValues(const Parameter& param);
    bool matchSavedParamValues(Parameter& paramToUpdate) { return _retained->applyTo(paramToUpdate); }

    bool blockSavedParamValueUpdates = false;
    bool preventPropertyChangeFiring = false;
    // The edits were made on a version that is no longer the stored one, so saving them would replace a
    // version that the user has not seen. The copy that saves them carries it too.
    bool editsPredateStoredVersion = false;

private:
    struct SavedDevice {
        int id = 0;
        QString status;
    };

    void setText(QString& field, const QString& text);
    bool labelIsDirty() const;
    bool deviceIsDirty(const Stage& stage) const;
    std::span<const ParameterPtr> comparedParameters(const Stage& stage) const;

    PatchLabel _label;
    PatchLabel _savedLabel;
    QString _modifiedUsing;
    PerStage<DevicePtr> _devices;
    PerStage<SavedDevice> _savedDevices;
    std::shared_ptr<RetainedValues> _retained = std::make_shared<RetainedValues>();
};

} // namespace tessary
