-- The amp's models and their parameters. The order of the models within a type is their number on the wire,
-- and the account service knows models and parameters by their ids, so add new models at the very end only.

-- A value survives a change of model where the new model has a control of the same kind and range. A dial has
-- at most 128 values, so that each comes back from the amp as it was sent; only the delay time has more bits.
CREATE TEMP TABLE control (name PRIMARY KEY, kind, unit, min, max, decimals, standard, labels DEFAULT NULL);

INSERT INTO control (name, kind, unit, min, max, decimals, standard) VALUES
    ('Gain',      'Gain',      '',    0,   10, 1,   5),
    ('Bass',      'Bass',      '',    0,   10, 1,   5),
    ('Middle',    'Middle',    '',    0,   10, 1,   5),
    ('Treble',    'Treble',    '',    0,   10, 1,   5),
    ('Volume',    'Volume',    '',    0,   10, 1,   5),
    ('Threshold', 'Threshold', '',    0,   10, 1,   2), -- a migration renames it to Gate
    ('Presence',  'Presence',  '',    0,   10, 1,   5),
    ('Resonance', 'Resonance', '',    0,   10, 1,   5),
    ('Boost',     'Boost',     'dB',  0,   24, 0,   9),
    ('Drive',     'Drive',     '',    0,   10, 1,   4),
    ('Fuzz',      'Drive',     '',    0,   10, 1,   7),
    ('Tone',      'Tone',      '',    0,   10, 1,   5),
    ('Level',     'Level',     '',    0,   10, 1,   5),
    ('Body',      'Bass',      '',    0,   10, 1,   5),
    ('Sustain',   'Sustain',   '',    0,   10, 1,   5),
    ('Attack',    'Attack',    '',    0,   10, 1,   4),
    ('Blend',     'Blend',     '%',   0,  100, 0,  80),
    ('Touch',     'Touch',     '',    0,   10, 1,   6),
    ('Peak',      'Peak',      '',    0,   10, 1,   5),
    ('Rate',      'Rate',      'Hz',  0,   10, 1, 1.5),
    ('Depth',     'Depth',     '%',   0,  100, 0,  50),
    ('Centre',    'Centre',    '',    0,   10, 1,   5),
    ('Horn',      'Horn',      '%',   0,  100, 0,  60),
    ('Time',      'Time',      'ms', 20, 2000, 0, 400),
    ('Feedback',  'Feedback',  '%',   0,  100, 0,  30),
    ('Mix',       'Mix',       '%',   0,  100, 0,  30),
    ('Wear',      'Wobble',    '',    0,   10, 1,   3),
    ('Drift',     'Wobble',    '',    0,   10, 1,   3),
    ('Decay',     'Decay',     's',   0,   10, 1,   2),
    ('Drip',      'Drip',      '',    0,   10, 1,   4),
    ('Density',   'Density',   '%',   0,  100, 0,  70);

WITH selector (name, labels) AS (VALUES
    ('Range',  'FULL,MID,TOP'),
    ('Clip',   'SOFT,HARD'),
    ('Voice',  'WOOLLY,GATED,OCTAVE'),
    ('Sweep',  'UP,DOWN'),
    ('Voices', 'ONE,TWO,THREE'),
    ('Stages', 'FOUR,SIX,EIGHT,TWELVE'),
    ('Wave',   'SINE,SQUARE,RAMP'),
    ('Taps',   'DOTTED,TRIPLE,SPREAD,CLIMB'),
    ('Size',   'SMALL,MEDIUM,LARGE'),
    ('Air',    'PLAIN,SWIRL,HALO'))
INSERT INTO control
SELECT name, name, '', 1, 1 + length(labels) - length(replace(labels, ',', '')), 0, 1, labels FROM selector;

-- For each type: the control changes of its parameters, and the controls where all its models have the same.
CREATE TEMP TABLE stage (type PRIMARY KEY, midiCodes, controls);
INSERT INTO stage VALUES
    ('PRE_AMP',    '[70, 71, 74, 72, 83, 73]', 'Gain Bass Volume Middle Threshold Treble'),
    ('POWER_AMP',  '[118, 119]',               'Presence Resonance'),
    ('CABINET',    '[]',                       NULL),
    ('PEDAL',      '[77, 78, 79, 80]',         NULL),
    ('MODULATION', '[90, 87, 89, 102]',        NULL),
    ('DELAY',      '[31, 105, 106, 107]',      NULL),
    ('REVERB',     '[110, 111, 112, 113]',     NULL);

CREATE TEMP TABLE model (id INTEGER PRIMARY KEY, type, name UNIQUE, description, controls);

INSERT INTO model (type, name, description) VALUES
    ('PRE_AMP',   'Glass Harbour', 'Wide, glassy clean with headroom to spare'),
    ('PRE_AMP',   'Porch Light',   'Small and warm, with a soft edge when you dig in'),
    ('PRE_AMP',   'Velvet Lounge', 'Dark, round clean for chord melodies'),
    ('PRE_AMP',   'Cedar Top',     'Makes an electric guitar sound like a flat-top'),
    ('PRE_AMP',   'Copper Chime',  'Bright jangle that frays sweetly'),
    ('PRE_AMP',   'Dust Road',     'Loose, sagging break-up'),
    ('PRE_AMP',   'Back Alley',    'Barking midrange crunch'),
    ('PRE_AMP',   'Ember Stack',   'Big, open crunch that cleans up from the guitar'),
    ('PRE_AMP',   'Honey Smoke',   'Smooth, singing overdrive'),
    ('PRE_AMP',   'Night Freight', 'Hot hard-rock drive with a firm low end'),
    ('PRE_AMP',   'Comet Tail',    'Saturated lead with endless sustain'),
    ('PRE_AMP',   'Iron Orchard',  'Tight, fast high gain for riffs'),
    ('PRE_AMP',   'Tar Kettle',    'Thick, slow, fuzzy high gain'),
    ('PRE_AMP',   'Storm Cellar',  'The most gain, for the lowest tunings'),
    ('POWER_AMP', 'Kindling 15',   'Little valves that compress early'),
    ('POWER_AMP', 'Lamplight 30',  'Open and lively, rich in overtones'),
    ('POWER_AMP', 'Boiler 50',     'Forward mids and a growl when pushed'),
    ('POWER_AMP', 'Smelter 100',   'Stiff, deep and clean to the top'),
    ('CABINET',   '1x8 Biscuit',   'Tiny and boxy'),
    ('CABINET',   '1x12 Parlour',  'Open-backed and even'),
    ('CABINET',   '1x15 Barrel',   'Deep and mellow'),
    ('CABINET',   '2x12 Belfry',   'Open-backed, with a ringing top'),
    ('CABINET',   '2x12 Strongbox', 'Closed and focused'),
    ('CABINET',   '4x10 Boxcar',   'Quick and punchy'),
    ('CABINET',   '4x12 Old Oak',  'Worn-in and woody'),
    ('CABINET',   '4x12 Granite',  'Huge, with a tight low end');

INSERT INTO model (type, name, controls, description) VALUES
    ('PEDAL',      'Updraught Boost', 'Boost Bass Treble Range',    'A clean push into the pre-amp'),
    ('PEDAL',      'Toffee Drive',    'Drive Tone Level Clip',      'Overdrive with a midrange hump'),
    ('PEDAL',      'Gravel Pit',      'Drive Tone Level Body',      'Hard-edged distortion'),
    ('PEDAL',      'Thistle Fuzz',    'Fuzz Tone Level Voice',      'Fuzz, from woolly to torn'),
    ('PEDAL',      'Even Keel Comp',  'Sustain Attack Level Blend', 'A compressor with a dry blend'),
    ('PEDAL',      'Duck Pond Wah',   'Touch Peak Blend Sweep',     'A filter that follows your picking'),
    ('MODULATION', 'Lagoon Chorus',   'Rate Depth Mix Voices',      'Up to three drifting copies'),
    ('MODULATION', 'Runway Flanger',  'Rate Depth Feedback Centre', 'A metallic sweep'),
    ('MODULATION', 'Eddy Phaser',     'Rate Depth Feedback Stages', 'A soft, chewy swirl'),
    ('MODULATION', 'Candle Tremolo',  'Rate Depth Level Wave',      'From a flicker to a chop'),
    ('MODULATION', 'Weathervane',     'Rate Depth Horn Drive',      'A rotating speaker'),
    ('DELAY',      'Mirror Delay',    'Time Feedback Mix Tone',     'Exact repeats'),
    ('DELAY',      'Attic Tape',      'Time Feedback Mix Wear',     'A tape loop that has seen better days'),
    ('DELAY',      'Fog Echo',        'Time Feedback Mix Drift',    'Dark repeats that stay out of the way'),
    ('DELAY',      'Skipping Stone',  'Time Feedback Mix Taps',     'Several taps in a rhythm'),
    ('REVERB',     'Timber Room',     'Decay Tone Mix Size',        'A wooden live room'),
    ('REVERB',     'Rusty Spring',    'Decay Tone Mix Drip',        'A splashy spring tank'),
    ('REVERB',     'Pewter Plate',    'Decay Tone Mix Density',     'A smooth studio plate'),
    ('REVERB',     'Marble Hall',     'Decay Tone Mix Air',         'A great hall, with a halo an octave up');

INSERT INTO device (id, name, description, type, deviceIndex)
SELECT id, name, description, type, row_number() OVER (PARTITION BY type ORDER BY id) FROM model;

-- The controls stand in two columns, row by row. A misspelt control breaks a NOT NULL, and with it the build.
INSERT INTO parameter (deviceId, name, unit, min, max, step, controlType, x, y, controlIndex, defaultValue,
                       midiCode, ctrlMin, ctrlMax, ctrlStep, stepCodes, type)
SELECT model.id, control.name, unit, min, max, decimals, iif(labels IS NULL, 'DIAL', 'SELECTOR'),
       place.key % 2, place.key / 2, place.key + 1, standard, midiCodes ->> place.key,
       iif(kind = 'Time', min, 0),
       CASE WHEN kind = 'Time' THEN max WHEN labels IS NULL THEN 127 ELSE max - 1 END,
       0, labels, kind
FROM model
JOIN stage USING (type)
JOIN json_each('["' || replace(coalesce(model.controls, stage.controls), ' ', '","') || '"]') AS place
LEFT JOIN control ON control.name = place.value
ORDER BY model.id, place.key;
