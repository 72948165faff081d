-- The 100 factory presets, in the order of their slots.

-- Named settings of a model, for the presets to choose from. The values follow the model's controls.
CREATE TEMP TABLE sound (name PRIMARY KEY, model, settings);
INSERT INTO sound VALUES
    -- Power amps: presence, resonance
    ('soft',       'Kindling 15',     '[4, 4.5]'),
    ('cooking',    'Kindling 15',     '[6, 5.5]'),
    ('open',       'Lamplight 30',    '[5, 5]'),
    ('airy',       'Lamplight 30',    '[7, 4]'),
    ('punchy',     'Boiler 50',       '[5.5, 5.5]'),
    ('biting',     'Boiler 50',       '[7, 4.5]'),
    ('firm',       'Smelter 100',     '[5, 5]'),
    ('tight',      'Smelter 100',     '[6.5, 4]'),
    ('deep',       'Smelter 100',     '[4.5, 8]'),

    -- Pedals
    ('lift',       'Updraught Boost', '[6, 5, 5.5, 1]'),
    ('mid push',   'Updraught Boost', '[12, 4, 5, 2]'),
    ('top push',   'Updraught Boost', '[15, 3, 7, 3]'),
    ('warm',       'Toffee Drive',    '[3, 4.5, 5.5, 1]'),
    ('sing',       'Toffee Drive',    '[6.5, 5, 6, 1]'),
    ('tighten',    'Toffee Drive',    '[0.5, 6, 9, 2]'),
    ('grit',       'Gravel Pit',      '[4, 5.5, 5, 5]'),
    ('grind',      'Gravel Pit',      '[8.5, 6, 5, 7]'),
    ('wool',       'Thistle Fuzz',    '[8, 4, 5, 1]'),
    ('splutter',   'Thistle Fuzz',    '[9, 6, 5, 2]'),
    ('octave',     'Thistle Fuzz',    '[7.5, 5.5, 5, 3]'),
    ('even',       'Even Keel Comp',  '[3.5, 5, 5.5, 60]'),
    ('squash',     'Even Keel Comp',  '[8, 3, 6, 100]'),
    ('quack',      'Duck Pond Wah',   '[6.5, 7, 100, 1]'),
    ('gulp',       'Duck Pond Wah',   '[5.5, 8, 85, 2]'),

    -- Modulation
    ('widen',      'Lagoon Chorus',   '[0.6, 30, 30, 1]'),
    ('lush',       'Lagoon Chorus',   '[0.9, 65, 50, 3]'),
    ('warble',     'Lagoon Chorus',   '[4.5, 45, 100, 1]'),
    ('sweep',      'Runway Flanger',  '[0.3, 55, 30, 5]'),
    ('jet',        'Runway Flanger',  '[0.2, 90, 75, 3.5]'),
    ('slow swirl', 'Eddy Phaser',     '[0.4, 60, 25, 1]'),
    ('bubble',     'Eddy Phaser',     '[3.2, 75, 55, 3]'),
    ('flicker',    'Candle Tremolo',  '[4.2, 40, 5.5, 1]'),
    ('throb',      'Candle Tremolo',  '[5.8, 75, 6, 1]'),
    ('chop',       'Candle Tremolo',  '[8, 100, 6, 2]'),
    ('slow spin',  'Weathervane',     '[0.8, 60, 55, 2]'),
    ('fast spin',  'Weathervane',     '[6.6, 75, 65, 4]'),

    -- Delays
    ('double',     'Mirror Delay',    '[35, 0, 40, 6]'),
    ('solo',       'Mirror Delay',    '[420, 28, 22, 4.5]'),
    ('loop',       'Mirror Delay',    '[1800, 80, 45, 5]'),
    ('slap',       'Attic Tape',      '[110, 10, 35, 2.5]'),
    ('tape',       'Attic Tape',      '[340, 35, 28, 4]'),
    ('dub',        'Attic Tape',      '[560, 78, 45, 7.5]'),
    ('shadow',     'Fog Echo',        '[300, 22, 18, 2]'),
    ('haze',       'Fog Echo',        '[680, 58, 38, 6]'),
    ('dotted',     'Skipping Stone',  '[500, 32, 42, 1]'),
    ('gallop',     'Skipping Stone',  '[390, 25, 35, 2]'),
    ('scatter',    'Skipping Stone',  '[750, 50, 40, 3]'),
    ('climb',      'Skipping Stone',  '[900, 45, 45, 4]'),

    -- Reverbs
    ('booth',      'Timber Room',     '[0.4, 5, 12, 1]'),
    ('room',       'Timber Room',     '[0.9, 5, 20, 2]'),
    ('barn',       'Timber Room',     '[1.6, 4, 28, 3]'),
    ('spring',     'Rusty Spring',    '[1.8, 5.5, 22, 3]'),
    ('splash',     'Rusty Spring',    '[3.2, 7, 55, 9]'),
    ('plate',      'Pewter Plate',    '[1.7, 6, 20, 75]'),
    ('long plate', 'Pewter Plate',    '[3.8, 5.5, 34, 90]'),
    ('hall',       'Marble Hall',     '[2.8, 5, 26, 1]'),
    ('cavern',     'Marble Hall',     '[7, 3.5, 50, 2]'),
    ('halo',       'Marble Hall',     '[9, 7, 58, 3]');

-- An effect that is left empty is switched off.
CREATE TEMP TABLE preset (
    name, preAmp, gain, bass, middle, treble, volume, gate, powerAmp, cabinet, pedal, modulation, delay, reverb);
INSERT INTO preset VALUES
    -- A tour, from clean to heavy
    ('First Light',        'Glass Harbour', 3,   5,   5,   6,   7,   0,   'firm',    '2x12 Belfry',    'even',     'widen',      '',        'plate'),
    ('Sunday Porch',       'Porch Light',   4,   5.5, 5.5, 5,   6.5, 0,   'soft',    '1x12 Parlour',   '',         '',           '',        'spring'),
    ('Bright Pennies',     'Copper Chime',  4.5, 4.5, 5,   7,   6,   1,   'airy',    '2x12 Belfry',    'lift',     '',           'shadow',  'room'),
    ('Gravel Driveway',    'Dust Road',     5.5, 5,   6,   5.5, 6,   1.5, 'cooking', '4x10 Boxcar',    '',         '',           'slap',    'spring'),
    ('Corner Bar Crunch',  'Back Alley',    6,   5,   7,   5.5, 5.5, 2,   'punchy',  '2x12 Strongbox', '',         '',           '',        'room'),
    ('Main Stage',         'Ember Stack',   6.5, 5.5, 6.5, 6,   5.5, 2.5, 'punchy',  '4x12 Old Oak',   '',         '',           '',        'plate'),
    ('Slow Honey',         'Honey Smoke',   6.5, 5,   7,   4.5, 5.5, 2,   'open',    '2x12 Strongbox', '',         '',           'solo',    'plate'),
    ('Last Train Out',     'Night Freight', 7,   6,   5.5, 6,   5,   3.5, 'biting',  '4x12 Old Oak',   '',         '',           'shadow',  'room'),
    ('Sky Writer',         'Comet Tail',    8,   5,   6.5, 5.5, 5,   4,   'firm',    '4x12 Old Oak',   '',         '',           'solo',    'hall'),
    ('Hammer and Tongs',   'Iron Orchard',  7.5, 6,   4.5, 6.5, 4.5, 5.5, 'tight',   '4x12 Granite',   'tighten',  'widen',      '',        'booth'),

    -- Clean
    ('Still Water',        'Glass Harbour', 2,   5,   4.5, 5.5, 7.5, 0,   'firm',    '2x12 Belfry',    '',         '',           '',        'hall'),
    ('Straight Wire',      'Glass Harbour', 2.5, 5,   5,   5,   7.5, 0,   'firm',    '2x12 Strongbox', '',         '',           '',        ''),
    ('Neon Boulevard',     'Glass Harbour', 3,   4.5, 4,   7,   7,   0.5, 'tight',   '2x12 Strongbox', 'squash',   'lush',       'solo',    'long plate'),
    ('Frosted Window',     'Glass Harbour', 2.5, 4,   4,   7.5, 7,   0,   'airy',    '2x12 Belfry',    'even',     'sweep',      'shadow',  'plate'),
    ('Warm Blanket',       'Porch Light',   3,   6.5, 5.5, 3.5, 7,   0,   'soft',    '1x15 Barrel',    '',         '',           'shadow',  'room'),
    ('Paper Lanterns',     'Porch Light',   3.5, 5,   5,   5.5, 7,   0,   'soft',    '1x12 Parlour',   '',         'flicker',    '',        'spring'),
    ('Twelve Bells',       'Copper Chime',  3,   4,   4.5, 8,   7,   0.5, 'airy',    '2x12 Belfry',    'squash',   'widen',      'double',  'plate'),
    ('Slow Dance',         'Porch Light',   3.5, 5.5, 5,   5,   7,   0,   'open',    '1x12 Parlour',   'even',     'slow spin',  'tape',    'plate'),
    ('Fireside Strum',     'Cedar Top',     3,   5.5, 4,   6.5, 7,   0,   'firm',    '1x12 Parlour',   'even',     '',           '',        'room'),
    ('Fingerpicked Rain',  'Cedar Top',     2.5, 5,   4.5, 7,   7.5, 0,   'airy',    '1x12 Parlour',   'even',     'widen',      'shadow',  'hall'),

    -- Jazz, soul and funk
    ('Last Set',           'Velvet Lounge', 2.5, 6,   6,   3,   7.5, 0,   'firm',    '1x15 Barrel',    '',         '',           '',        'room'),
    ('Walking Chords',     'Velvet Lounge', 3,   5.5, 6.5, 4,   7,   0,   'open',    '1x12 Parlour',   'even',     '',           '',        'booth'),
    ('Smoky Octaves',      'Velvet Lounge', 4,   6.5, 6,   2.5, 7,   0,   'soft',    '1x15 Barrel',    '',         '',           '',        'plate'),
    ('Cellar Swing',       'Cedar Top',     4.5, 4,   7.5, 5,   6.5, 0.5, 'soft',    '1x8 Biscuit',    '',         '',           '',        'booth'),
    ('Fusion Ribbon',      'Honey Smoke',   5.5, 5,   7.5, 4,   6,   1.5, 'firm',    '2x12 Strongbox', 'even',     'widen',      'solo',    'hall'),
    ('Silk Shirt Soul',    'Porch Light',   3.5, 5,   5,   6,   7,   0,   'open',    '2x12 Belfry',    'even',     'slow swirl', '',        'spring'),
    ('Sixteenth Street',   'Glass Harbour', 2.5, 3.5, 4.5, 7.5, 7,   1.5, 'tight',   '2x12 Strongbox', 'squash',   '',           '',        'booth'),
    ('Rubber Duck',        'Glass Harbour', 3,   5,   6,   6,   6.5, 1.5, 'firm',    '4x10 Boxcar',    'quack',    '',           '',        'booth'),
    ('Bullfrog Strut',     'Porch Light',   4.5, 6.5, 6,   5,   6.5, 1.5, 'punchy',  '1x15 Barrel',    'gulp',     'bubble',     '',        'room'),
    ('Organ Grinder',      'Dust Road',     4,   6,   6,   4.5, 6.5, 1,   'cooking', '1x15 Barrel',    'even',     'fast spin',  '',        'barn'),

    -- Country, surf and roots
    ('Hot Biscuits',       'Glass Harbour', 4,   4.5, 5,   7.5, 6.5, 1,   'airy',    '4x10 Boxcar',    'squash',   '',           'slap',    'spring'),
    ('Hayloft Hop',        'Dust Road',     4,   5,   5.5, 6.5, 6.5, 1,   'cooking', '1x12 Parlour',   '',         '',           'slap',    'barn'),
    ('Steel Horizon',      'Glass Harbour', 2.5, 6,   5,   6,   7,   0,   'firm',    '1x15 Barrel',    'squash',   '',           'tape',    'long plate'),
    ('Wipe the Salt Off',  'Glass Harbour', 4.5, 5.5, 4.5, 7.5, 6.5, 0.5, 'biting',  '1x15 Barrel',    '',         '',           '',        'splash'),
    ('Riptide Motel',      'Porch Light',   5,   5,   5,   7,   6.5, 0.5, 'cooking', '2x12 Belfry',    '',         'throb',      'slap',    'splash'),
    ('Duel at Noon',       'Dust Road',     3.5, 6,   4.5, 7,   6.5, 0.5, 'open',    '1x15 Barrel',    '',         'flicker',    'tape',    'splash'),
    ('Bayou Heat',         'Dust Road',     5,   6,   6,   4.5, 6,   1,   'soft',    '4x10 Boxcar',    '',         'throb',      '',        'spring'),
    ('Island Offbeat',     'Glass Harbour', 2.5, 3,   5,   7,   7,   2,   'tight',   '2x12 Strongbox', 'even',     'slow swirl', '',        'spring'),
    ('Dub Plate Special',  'Glass Harbour', 3,   4,   4.5, 6.5, 6.5, 1.5, 'deep',    '1x15 Barrel',    '',         '',           'dub',     'splash'),
    ('Tin Roof Slide',     'Dust Road',     6.5, 4.5, 7,   5.5, 5.5, 1.5, 'cooking', '1x8 Biscuit',    'squash',   '',           'slap',    'barn'),

    -- Blues
    ('Edge of Town',       'Porch Light',   6,   5,   6,   5.5, 6,   0.5, 'cooking', '1x12 Parlour',   '',         '',           '',        'spring'),
    ('Juke Joint',         'Dust Road',     7.5, 5,   7,   5,   5.5, 1.5, 'cooking', '1x8 Biscuit',    '',         '',           '',        'room'),
    ('Long Way Home',      'Porch Light',   5.5, 5.5, 6.5, 5,   6,   1,   'open',    '4x10 Boxcar',    'warm',     '',           'shadow',  'spring'),
    ('Heavy Strings',      'Dust Road',     6,   6,   5,   6.5, 5.5, 2,   'punchy',  '4x10 Boxcar',    'sing',     '',           '',        'spring'),
    ('Three A.M. Minor',   'Honey Smoke',   4.5, 5.5, 6.5, 4.5, 6,   1,   'soft',    '1x12 Parlour',   '',         '',           '',        'long plate'),
    ('Shuffle Boots',      'Back Alley',    5.5, 6,   6.5, 5,   5.5, 2,   'punchy',  '4x10 Boxcar',    'warm',     '',           'slap',    'room'),
    ('Rolled-Off Tone',    'Ember Stack',   7,   6,   8,   2,   5.5, 2,   'punchy',  '4x12 Old Oak',   '',         '',           '',        'room'),
    ('Spinning Blues',     'Dust Road',     5.5, 5,   6,   6,   6,   1.5, 'open',    '4x10 Boxcar',    'warm',     'fast spin',  '',        'spring'),
    ('Torn Speaker',       'Dust Road',     9,   4,   7.5, 6,   5,   3,   'cooking', '1x8 Biscuit',    'splutter', '',           '',        'booth'),
    ('One Long Note',      'Honey Smoke',   8,   5,   7.5, 5,   5,   3,   'punchy',  '4x12 Old Oak',   'mid push', '',           'solo',    'hall'),

    -- Indie and alternative
    ('Rainy Bus Stop',     'Copper Chime',  4,   4.5, 5,   6.5, 6.5, 1,   'airy',    '2x12 Belfry',    'even',     'lush',       '',        'plate'),
    ('Dotted Skyline',     'Copper Chime',  5,   4.5, 5.5, 6.5, 6,   1,   'airy',    '2x12 Belfry',    'lift',     '',           'dotted',  'plate'),
    ('Garage Door',        'Back Alley',    7,   4.5, 6.5, 7,   5.5, 2.5, 'cooking', '1x12 Parlour',   '',         '',           'slap',    'spring'),
    ('Bedroom Cassette',   'Porch Light',   4.5, 4,   6,   4,   6.5, 1,   'soft',    '1x8 Biscuit',    'even',     'warble',     'tape',    'room'),
    ('Flannel Weather',    'Back Alley',    5,   6.5, 5,   5.5, 5,   3.5, 'punchy',  '4x12 Old Oak',   'grind',    'widen',      '',        'room'),
    ('Wall of Petals',     'Copper Chime',  6,   5.5, 6,   5,   5,   3,   'open',    '4x12 Old Oak',   'wool',     'warble',     'haze',    'cavern'),
    ('Grey Overcoat',      'Glass Harbour', 4,   4,   5,   7,   6.5, 1,   'tight',   '2x12 Strongbox', 'grit',     'sweep',      'shadow',  'long plate'),
    ('Odd Time Twinkle',   'Copper Chime',  3.5, 4,   5.5, 7,   6.5, 1,   'airy',    '2x12 Strongbox', 'squash',   '',           'gallop',  'room'),
    ('Three Chord Dash',   'Night Freight', 6,   5.5, 7,   6.5, 5,   4,   'biting',  '4x12 Old Oak',   '',         '',           '',        ''),
    ('Skinny Tie',         'Back Alley',    4.5, 4,   6.5, 7.5, 6,   2,   'biting',  '2x12 Belfry',    'top push', '',           'double',  'booth'),

    -- Rock
    ('Denim Jacket',       'Ember Stack',   5.5, 5,   7,   6,   6,   2,   'punchy',  '4x12 Old Oak',   '',         '',           '',        'booth'),
    ('Open Road Riff',     'Ember Stack',   7,   5.5, 6.5, 6.5, 5.5, 3,   'biting',  '4x12 Old Oak',   'lift',     '',           '',        'room'),
    ('Valves on Fire',     'Copper Chime',  9,   4.5, 7,   6,   5,   3,   'cooking', '2x12 Belfry',    'top push', '',           'tape',    'plate'),
    ('Paisley Fuzz',       'Ember Stack',   5,   5.5, 6,   6,   5,   3,   'punchy',  '4x12 Old Oak',   'wool',     'slow spin',  'tape',    'plate'),
    ('Hornet Octave',      'Ember Stack',   5.5, 5,   6.5, 5,   5,   4,   'punchy',  '4x12 Old Oak',   'octave',   '',           '',        'room'),
    ('Stadium Lights',     'Night Freight', 7,   5.5, 6,   6,   5,   3.5, 'firm',    '4x12 Old Oak',   '',         'widen',      'solo',    'hall'),
    ('Jet Wash',           'Night Freight', 7.5, 5.5, 5.5, 6.5, 5,   4,   'biting',  '4x12 Old Oak',   '',         'jet',        'shadow',  'plate'),
    ('Swirling Denim',     'Night Freight', 8,   5,   6.5, 6,   5,   3.5, 'punchy',  '4x12 Old Oak',   '',         'slow swirl', 'tape',    'plate'),
    ('Desert Generator',   'Tar Kettle',    6,   7,   7.5, 4,   5,   3,   'deep',    '1x15 Barrel',    'mid push', '',           '',        'booth'),
    ('Hairspray',          'Night Freight', 8.5, 5.5, 5,   7,   4.5, 4.5, 'tight',   '4x12 Granite',   'tighten',  'lush',       'double',  'long plate'),

    -- Lead
    ('Step Forward',       'Ember Stack',   7,   5,   7.5, 5.5, 6.5, 3,   'punchy',  '4x12 Old Oak',   'sing',     '',           'shadow',  'plate'),
    ('Liquid Legato',      'Comet Tail',    7.5, 4.5, 7.5, 4.5, 5.5, 3.5, 'firm',    '2x12 Strongbox', 'even',     '',           'solo',    'plate'),
    ('Violin Bow',         'Honey Smoke',   9,   5.5, 8,   3,   5.5, 3.5, 'open',    '2x12 Strongbox', 'wool',     '',           'tape',    'hall'),
    ('Power Ballad',       'Comet Tail',    8,   5.5, 6,   6,   5,   3.5, 'firm',    '4x12 Old Oak',   '',         'lush',       'solo',    'long plate'),
    ('Sweep the Floor',    'Comet Tail',    9,   4.5, 6,   6.5, 5,   5,   'tight',   '4x12 Granite',   'tighten',  '',           'solo',    'hall'),
    ('Talking Lead',       'Night Freight', 8,   5,   7,   5.5, 5,   4,   'biting',  '4x12 Old Oak',   'quack',    '',           'shadow',  'plate'),
    ('Twin Harmony',       'Comet Tail',    7.5, 5,   7,   6,   5,   4,   'punchy',  '4x12 Old Oak',   '',         'widen',      'double',  'plate'),
    ('Cliff Top Solo',     'Honey Smoke',   7.5, 5.5, 6.5, 5,   5.5, 3,   'firm',    '4x12 Old Oak',   'sing',     'slow swirl', 'haze',    'hall'),
    ('Galloping Echoes',   'Night Freight', 6,   4.5, 6.5, 6,   5.5, 3.5, 'tight',   '2x12 Strongbox', '',         '',           'gallop',  'room'),
    ('Feedback Garden',    'Comet Tail',    10,  5,   8,   5.5, 5,   1,   'punchy',  '4x12 Granite',   'squash',   '',           'dub',     'hall'),

    -- Metal
    ('Studs and Leather',  'Night Freight', 8,   5.5, 6.5, 6.5, 5,   4.5, 'biting',  '4x12 Old Oak',   'tighten',  '',           '',        'room'),
    ('Downpick Drill',     'Iron Orchard',  7.5, 6,   3.5, 7,   4.5, 6,   'tight',   '4x12 Granite',   'tighten',  '',           '',        ''),
    ('Scooped Out',        'Iron Orchard',  8.5, 8,   1,   7.5, 5,   6,   'deep',    '4x12 Granite',   '',         '',           '',        'booth'),
    ('Stop Start Machine', 'Storm Cellar',  6,   4.5, 6.5, 7,   4.5, 8.5, 'tight',   '4x12 Granite',   'tighten',  '',           '',        ''),
    ('Low String Quake',   'Storm Cellar',  7.5, 7,   5,   6,   4.5, 7,   'deep',    '4x12 Granite',   'tighten',  '',           '',        'booth'),
    ('Glacier Pace',       'Tar Kettle',    8.5, 8,   6,   3.5, 4.5, 2.5, 'deep',    '4x12 Old Oak',   'wool',     '',           '',        'barn'),
    ('Swamp Boots',        'Tar Kettle',    7.5, 7,   7,   5,   4.5, 4,   'deep',    '4x12 Granite',   'grit',     'slow swirl', '',        'room'),
    ('Frostbitten',        'Iron Orchard',  9.5, 2.5, 4.5, 9,   4.5, 4,   'biting',  '2x12 Strongbox', '',         '',           '',        'cavern'),
    ('Rusty Chainsaw',     'Storm Cellar',  7,   7,   8,   7,   4,   7,   'firm',    '4x12 Granite',   'grind',    '',           '',        ''),
    ('Siren in the Pit',   'Storm Cellar',  8.5, 5,   7,   6,   5,   5.5, 'tight',   '4x12 Granite',   'mid push', '',           'solo',    'hall'),

    -- Ambient and strange
    ('Cloud Cathedral',    'Glass Harbour', 2.5, 5,   4.5, 6,   7,   0,   'firm',    '2x12 Belfry',    'squash',   'lush',       'haze',    'halo'),
    ('Sea Floor',          'Velvet Lounge', 3,   7,   4,   2.5, 7,   0,   'deep',    '1x15 Barrel',    '',         'bubble',     'haze',    'cavern'),
    ('Fireflies',          'Copper Chime',  3,   4,   5,   7,   6.5, 0,   'airy',    '2x12 Belfry',    'even',     'flicker',    'scatter', 'halo'),
    ('Endless Staircase',  'Glass Harbour', 3,   4.5, 5,   6.5, 6.5, 0,   'firm',    '2x12 Strongbox', 'even',     '',           'climb',   'long plate'),
    ('Layer by Layer',     'Porch Light',   3,   5,   5,   5.5, 7,   0,   'open',    '1x12 Parlour',   'even',     '',           'loop',    'hall'),
    ('Helicopter',         'Night Freight', 6.5, 5.5, 6,   6,   5.5, 4,   'tight',   '2x12 Strongbox', '',         'chop',       '',        'room'),
    ('Pocket Radio',       'Back Alley',    4,   0.5, 9,   3.5, 6.5, 2,   'soft',    '1x8 Biscuit',    'top push', '',           '',        ''),
    ('Broken Robot',       'Iron Orchard',  5,   5,   6,   6,   4.5, 7.5, 'tight',   '2x12 Strongbox', 'splutter', 'bubble',     'double',  'booth'),
    ('Melted Tape',        'Porch Light',   4,   5.5, 5,   3.5, 6.5, 0,   'soft',    '1x12 Parlour',   '',         'warble',     'dub',     'spring'),
    ('Lights Out',         'Velvet Lounge', 2,   5.5, 4.5, 4,   7,   0,   'open',    '1x15 Barrel',    'even',     'slow spin',  'scatter', 'cavern');

INSERT INTO Patch (id, name, number, dateCreated, dateModified)
SELECT rowid, name, rowid - 1, '2020-1-1T12:00:00+00:00', '2020-1-1T12:00:00+00:00' FROM preset;

-- An effect that is off still holds a gentle sound, ready for the footswitch.
CREATE TEMP TABLE chain AS
WITH choice (patchId, chosen, standby) AS (
    SELECT rowid, powerAmp, NULL FROM preset UNION ALL
    SELECT rowid, pedal, 'warm' FROM preset UNION ALL
    SELECT rowid, modulation, 'widen' FROM preset UNION ALL
    SELECT rowid, delay, 'shadow' FROM preset UNION ALL
    SELECT rowid, reverb, 'room' FROM preset)
SELECT rowid AS patchId, preAmp AS model, 'ON' AS status,
       json_array(gain, bass, volume, middle, gate, treble) AS settings
FROM preset
UNION ALL
SELECT rowid, cabinet, 'ON', '[]' FROM preset
UNION ALL
SELECT patchId, model, iif(chosen = '', 'OFF', 'ON'), settings
FROM choice LEFT JOIN sound ON sound.name = iif(chosen = '', standby, chosen);

-- A misspelt model or sound breaks a NOT NULL, and with it the build.
INSERT INTO patchDevice (patchId, deviceId, status)
SELECT patchId, device.id, status FROM chain LEFT JOIN device ON device.name = model;

INSERT INTO patchParameter (patchId, parameterId, value)
SELECT patchId, parameter.id, settings ->> (controlIndex - 1)
FROM chain JOIN device ON device.name = model JOIN parameter ON deviceId = device.id
ORDER BY patchId, parameter.id;
