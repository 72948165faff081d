-- The reference database, which a new installation starts from. It is in the first form that the app ever
-- had: the migrations in src/services/database/Database.cpp bring every copy up to date.

CREATE TABLE device (
    id          INTEGER PRIMARY KEY,
    name        TEXT NOT NULL,
    description TEXT,
    type        TEXT NOT NULL,
    deviceIndex INTEGER NOT NULL
);

CREATE TABLE parameter (
    id           INTEGER PRIMARY KEY,
    deviceId     INTEGER NOT NULL,
    name         TEXT NOT NULL,
    unit         TEXT,
    min          INTEGER NOT NULL,
    max          INTEGER NOT NULL,
    step         REAL NOT NULL,
    controlType  TEXT NOT NULL,
    x            INTEGER,
    y            INTEGER,
    controlIndex INTEGER NOT NULL,
    defaultValue REAL NOT NULL,
    midiCode     INTEGER NOT NULL,
    ctrlMin      INTEGER NOT NULL,
    ctrlMax      INTEGER NOT NULL,
    ctrlStep     REAL NOT NULL,
    stepCodes    TEXT,
    type         TEXT NOT NULL
);

CREATE TABLE Patch (
    id           INTEGER PRIMARY KEY,
    name         TEXT UNIQUE CHECK (length(name) <= 18),
    number       NUMERIC,
    dateCreated  TEXT,
    dateModified TEXT
);

CREATE TABLE patchDevice (
    patchId  INTEGER NOT NULL,
    deviceId INTEGER NOT NULL,
    status   TEXT,
    PRIMARY KEY (patchId, deviceId)
) WITHOUT ROWID;

-- A parameter in memory may outlive its row, so no id is ever given out twice.
CREATE TABLE patchParameter (
    id          INTEGER PRIMARY KEY AUTOINCREMENT,
    patchId     INTEGER NOT NULL,
    parameterId INTEGER NOT NULL,
    value       REAL,
    UNIQUE (patchId, parameterId)
);

CREATE TABLE patchConflict (
    slot          INTEGER PRIMARY KEY,
    name          TEXT,
    modifiedUsing TEXT,
    dateModified  TEXT,
    status        INTEGER NOT NULL
);

CREATE TABLE amp (
    name           TEXT,
    connectionType TEXT,
    uid            TEXT,
    lastConnected  INTEGER -- milliseconds since the epoch
);

CREATE TABLE setting (
    id           INTEGER PRIMARY KEY,
    [index]      INTEGER NOT NULL,
    name         TEXT NOT NULL,
    label        TEXT NOT NULL,
    type         TEXT NOT NULL,
    intValue     INTEGER DEFAULT 0,
    numberValue  REAL DEFAULT 0,
    stringValue  TEXT DEFAULT '',
    booleanValue INTEGER DEFAULT 0,
    min          REAL,
    max          REAL,
    sliderStep   REAL,
    sliderPage   REAL
);

CREATE TABLE track (
    id           INTEGER PRIMARY KEY,
    type         TEXT NOT NULL,
    artist       TEXT,
    track        TEXT,
    album        TEXT,
    trackLength  INTEGER,
    path         TEXT,
    libraryUrl   TEXT,
    libraryId    TEXT,
    dateRecorded TEXT
);

CREATE TABLE playlist (
    id   INTEGER PRIMARY KEY,
    name TEXT
);

CREATE TABLE playlistTrack (
    playlistId INTEGER NOT NULL,
    trackId    INTEGER NOT NULL,
    position   INTEGER NOT NULL
);

INSERT INTO setting (id, [index], name, label, type, intValue, booleanValue, min, max, sliderStep, sliderPage) VALUES
    (1, 0, 'controlDelay', 'Dial touch time (ms)',      'IntRange',  250, 0,   0, 1000,  10,  50),
    (2, 1, 'keypadDelay',  'Number pad hold time (ms)', 'IntRange', 3000, 0, 500, 5000, 100, 500),
    (3, 2, 'autoConnect',  'Auto-Connect',              'Boolean',     0, 1,   0,    1,   1,   1);

INSERT INTO playlist VALUES (1, 'Practice');
