// The makers that stand indoors, from their first part to their grandest model.
import {
  ball, box, dots, groove, mirrored, oval, put, rod, row, shine, solid, steam, tone, turned, twinkle,
} from '../../kit/clay.mjs';
import { awning, cup, feet, glass, heap, pane, sack, wheel, whole } from '../../kit/props.mjs';
import { circle, darker, ellipse, emoji, lighter, path, rect, stroke } from '../../kit/svg.mjs';
import { bean } from './treats.mjs';

const handle = (x, y, length, colour = tone.white) => box(x - 3.5, y, 7, length, 3.5, colour);
const knobs = (count, x, y, step, colour = tone.white) => row(count, x, step, (left) => ball(left, y, 5, colour));
const crowned = (y) => [emoji('👑', 80, y, 46), twinkle(14, 30, 9), twinkle(148, 22, 8)];

/** A cabinet with a door for each [x, y, width, height]. */
const cabinet = (colour, x, y, width, radius, doors) => [
  feet(x + 16, x + width - 16, 137),
  box(x, y, width, 143 - y, radius, darker(colour, 0.22)),
  doors.map(([left, top, across, down]) => box(left, top, across, down, radius - 2, colour)),
];

const shelves = (x, y, width, height, goods) => pane(x, y, width, height, goods.map((shelf, n) => {
  const step = height / goods.length;
  const bottom = y + step * (n + 1);
  const slot = width / shelf.length;
  return [
    rect(x, bottom - 4, width, 3, 1, '#FFFFFF'),
    shelf.map((character, k) => emoji(character, x + slot * (k + 0.5), bottom - step / 2 - 1, Math.min(step, slot))),
  ];
}));

const fridges = [
  whole('🧊', 112),
  turned(-14, box(12, 52, 136, 72, 14, darker(tone.blue, 0.15)), box(12, 44, 136, 70, 14, tone.blue),
    [53, 82].map((y) => row(4, 22, 30, (x) => box(x, y, 26, 24, 6, tone.ice)))),
  [
    rod('M42 60 V36 Q42 28 52 28 H108 Q118 28 118 36 V60', tone.steel, 8), box(24, 66, 112, 76, 15, tone.blue),
    box(18, 52, 124, 26, 10, tone.white), box(71, 68, 18, 16, 4, tone.steel), circle(80, 112, 22, tone.white),
    emoji('❄️', 80, 112, 38),
  ],
  [
    cabinet(tone.mint, 32, 36, 96, 15, [[34, 36, 92, 101]]), handle(47, 56, 34), heap(['🍒', 92, 76, 46]),
    groove('M58 122 H104', tone.mint, 4),
  ],
  [
    cabinet(tone.coral, 35, 12, 90, 26, [[37, 12, 86, 44], [37, 58, 86, 80]]), box(46, 40, 26, 7, 3.5, tone.white),
    box(46, 68, 26, 7, 3.5, tone.white), heap(['🍋', 88, 104, 44]), shine('M104 22 q10 3 11 14'),
  ],
  [
    cabinet(tone.sky, 29, 8, 102, 12, [[31, 8, 98, 84], [31, 94, 98, 44]]), handle(43, 40, 42),
    box(56, 101, 48, 7, 3.5, tone.white),
    put(box(62, 58, 36, 44, 3, tone.cream), 100, 60, 1, 8),
    heap(['🍎', 100, 62, 28], ['🍓', 70, 30, 28], ['❄️', 80, 123, 24]), ball(103, 39, 4.5, tone.red),
  ],
  [
    cabinet(tone.red, 27, 8, 106, 12, [[29, 8, 102, 130]]), box(42, 14, 76, 12, 5, tone.cream),
    shelves(44, 32, 76, 98, [['🍓', '🍇'], ['🧀', '🥛'], ['🍉', '🍎']]), handle(36, 62, 36),
  ],
  [
    cabinet(tone.violet, 14, 12, 132, 13, [[16, 12, 63, 126], [81, 12, 63, 126]]), handle(71, 48, 52),
    handle(89, 48, 52),
    pane(28, 50, 32, 42, emoji('🧊', 44, 75, 26), tone.navy), heap(['🍍', 118, 48, 42], ['🧀', 118, 100, 34]),
  ],
  [
    cabinet(tone.steel, 9, 10, 142, 10, [[11, 28, 68, 110], [81, 28, 68, 110]]), box(9, 9, 142, 19, 7, tone.navy),
    knobs(3, 112, 18, 13, tone.lime),
    shelves(18, 35, 52, 96, [['🍒', '🍎'], ['🍉'], ['🍇', '🍓']]), shelves(90, 35, 52, 96, [['🥛', '🧈'], ['🧀'], ['🍋', '🍐']]),
    handle(75, 66, 34, tone.iron), handle(85, 66, 34, tone.iron),
  ],
  [
    cabinet(tone.gold, 10, 34, 140, 18, [[12, 34, 67, 104], [81, 34, 67, 104]]),
    shelves(21, 46, 48, 82, [['🍍'], ['🍇']]), shelves(91, 46, 48, 82, [['🧀'], ['🍉']]), ball(74, 88, 5, tone.berry),
    ball(86, 88, 5, tone.berry), crowned(22),
  ],
];

const pan = [
  rod('M104 70 L144 36', tone.wood, 14), oval(66, 100, 56, 40, tone.iron), ellipse(66, 96, 45, 29, '#6A6688'),
  shine('M78 76 q18 4 24 16', 4, 0.4),
];
const sizzlingPan = (x, y, scale) => put([
  rod('M118 76 L152 62', tone.wood, 11),
  solid('M26 76 Q32 108 54 108 H98 Q120 108 126 76Z', tone.iron, 3),
  oval(76, 76, 52, 18, '#6A6688'),
  oval(76, 76, 32, 11, '#FFFFFF'),
  oval(78, 72, 13, 9, tone.gold),
], x, y, scale);
const gasRing = (x, y) => [
  row(3, x - 15, 15, (left) => solid(`M${left} ${y - 22} q12 18 0 20 q-12 -2 0 -20Z`, '#4DB5FF', 1.5)),
  box(x - 27, y - 3, 54, 10, 4, tone.iron),
];
const ovenDoor = (x, y, width, height, food) => [
  box(x, y, width, height, 8, tone.iron),
  pane(x + 6, y + 13, width - 12, height - 19, emoji(food, x + width / 2, y + height / 2 + 4, height - 20), '#FFB84D'),
  box(x + 8, y + 3, width - 16, 6, 3, tone.white),
];

const stoves = [
  turned(
    40, rod('M80 70 V104', tone.steel, 8), box(71, 96, 18, 56, 9, tone.red), box(54, 12, 52, 60, 12, tone.steel),
    groove('M67 26 v30 M80 26 v30 M93 26 v30', tone.slate, 5),
  ),
  pan,
  [
    box(44, 78, 72, 64, 22, tone.blue), box(70, 62, 20, 20, 3, tone.steel), put(gasRing(80, 80), 80, 56, 1.5),
    box(44, 102, 72, 16, 2, tone.white), ball(102, 76, 7, tone.red),
  ],
  [
    feet(36, 124, 132), box(16, 92, 128, 46, 13, tone.red), gasRing(72, 88), knobs(2, 108, 116, 18),
    groove('M32 110 h46 M32 121 h46', tone.red, 4),
    sizzlingPan(76, 48, 0.98),
  ],
  [
    feet(42, 118), box(26, 52, 108, 90, 13, tone.mint), box(22, 46, 116, 12, 6, tone.white), knobs(4, 47, 69, 22),
    ovenDoor(38, 80, 84, 54, '🥚'),
    sizzlingPan(80, 26, 0.78),
  ],
  [
    feet(26, 134, 136, tone.gold), box(16, 24, 128, 36, 10, tone.steel), box(9, 58, 142, 84, 12, tone.navy),
    box(6, 54, 148, 11, 5, tone.gold),
    knobs(6, 27, 75, 21, tone.gold), ovenDoor(16, 85, 62, 50, '🥚'), ovenDoor(82, 85, 62, 50, '🥞'),
    emoji('🍲', 44, 32, 56), sizzlingPan(110, 39, 0.58), twinkle(146, 14, 8),
  ],
];

const brick = (x, y, width = 62) => box(x, y, width, width / 2, 5, tone.brick);
const log = (x, y) => [
  rod(`M${x} ${y} l42 -20`, tone.bark, 38), ball(x, y, 20, tone.straw),
  circle(x, y, 10, 'none', { stroke: tone.wood, strokeWidth: 3 }),
];
const mouth = (y, half, inside, arch = tone.cream) => [
  path(
    `M${80 - half} ${y} v${-half * 0.4} a${half} ${half} 0 0 1 ${2 * half} 0 v${half * 0.4}Z`, '#4A2216',
    { stroke: arch, strokeWidth: 7, strokeLinejoin: 'round' },
  ),
  ellipse(80, y - half * 0.4, half * 0.8, half * 0.36, '#FF8A1F', { opacity: 0.7 }),
  emoji(inside, 80, y - half * 0.62, half * 1.35),
];
const DOME = 'M18 122 C14 14 146 14 142 122Z';

/** A little shop: walls, a window full of `goods`, a door and an awning. */
export const shopFront = (wall, trim, goods, top = 44) => [
  box(16, top, 128, 144 - top, 7, wall),
  pane(25, 92, 72, 40, goods.map((character, n) => emoji(character, 44 + n * 34, 114, 34))),
  box(105, 90, 30, 54, 5, trim), circle(111, 120, 2.5, tone.gold), awning(8, 62, 144, 22, trim),
];

const ovens = [
  [
    solid('M26 78 L52 56 H134 V90 L110 114 H26Z', tone.brick),
    path('M26 77 L52 55 H134 L110 77Z', lighter(tone.brick, 0.3)),
    row(3, 58, 22, (x) => ellipse(x, 66, 7, 4, '#9C3D26')),
  ],
  [brick(16, 108), brick(82, 108), brick(32, 75, 62), put(brick(49, 64), 112, 84, 0.7, 40), brick(44, 42)],
  [log(36, 116), log(78, 122), log(56, 84)],
  [
    emoji('🔥', 80, 62, 104), rod('M46 112 L114 98 M46 98 L114 112', tone.bark, 14),
    row(3, 14, 45, (x) => brick(x, 118, 44)), brick(8, 94, 40), brick(112, 94, 40),
  ],
  [
    box(68, 22, 24, 30, 5, '#C9824F'), put(solid(DOME, '#E8A670', 5), 80, 84, 0.92), mouth(122, 28, '🔥'),
    box(16, 122, 128, 20, 8, tone.slate),
  ],
  [
    box(100, 10, 28, 52, 4, darker(tone.brick, 0.1)), box(95, 7, 38, 11, 4, tone.cream), solid(DOME, tone.brick, 5),
    stroke(
      'M46 56 H114 M28 78 H132 M22 100 H138 M80 42 V56 M58 56 V78 M102 56 V78 M36 78 V100 M124 78 V100', '#F7B79A', 2.5,
    ),
    mouth(120, 31, '🍞'), box(9, 120, 142, 25, 8, tone.wood),
  ],
  [
    rod('M104 48 V22 H128', tone.slate, 18), feet(36, 124, 136, tone.gold), box(22, 50, 116, 90, 18, tone.iron),
    box(15, 44, 130, 13, 6, tone.slate),
    mouth(126, 38, '🥐', tone.gold), emoji('🥨', 50, 28, 42),
  ],
  [
    feet(30, 130), box(14, 10, 132, 132, 13, tone.teal), ovenDoor(22, 19, 92, 56, '🧁'), ovenDoor(22, 79, 92, 56, '🥖'),
    [32, 54, 92, 114].map((y, n) => ball(129, y, 7, n % 2 ? tone.white : tone.gold)),
  ],
  [
    shopFront(tone.cream, tone.coral, ['🍞', '🧁']), box(10, 38, 140, 13, 6, tone.wood), ball(80, 32, 26, tone.white),
    emoji('🥨', 80, 32, 42),
  ],
  [
    shopFront('#FFD9E4', tone.berry, ['🎂', '🥐'], 36), solid('M10 58 L26 24 H134 L150 58Z', tone.navy),
    box(6, 54, 148, 10, 5, tone.gold),
    [40, 120].map((x) => [ball(x, 41, 10, tone.gold), circle(x, 41, 6, tone.ice)]), crowned(26),
  ],
];

const demitasse = (x, y, scale = 0.28) => put(cup(tone.white, tone.cocoa), x, y, scale);
const gauge = (x, y) => [
  ball(x, y, 11, tone.gold), circle(x, y, 8, '#FFFFFF'), stroke(`M${x} ${y} l4 -4`, tone.red, 2.5),
];

/** An espresso machine from `x` to its mirror image, with a spout and a cup under each of `spouts`. */
const espressoMachine = (colour, x, y, spouts) => [
  box(x + 8, y + 20, 144 - 2 * x, 116 - y, 6, tone.slate), box(x, 128, 160 - 2 * x, 17, 7, colour),
  spouts.map((left) => [
    rect(left - 1.5, 92, 3, 20, 1, tone.cocoa), box(left - 12, 78, 24, 17, 5, tone.steel), demitasse(left, 116),
  ]),
  box(x, y, 160 - 2 * x, 84 - y, 13, colour),
];

const coffeeMakers = [
  [
    rod('M88 84 L138 44', tone.wood, 13), [[42, 76], [72, 76], [57, 66]].map(([x, y]) => bean(x, y, 0.4, x * 5)),
    solid('M20 84 H96 C96 138 20 138 20 84Z', tone.steel),
  ],
  [
    solid('M26 42 H134 L100 110 H60Z', tone.white), groove('M52 58 L70 104 M80 60 V104 M108 58 L90 104', tone.steel),
    oval(80, 42, 56, 16, tone.cream),
    ellipse(80, 44, 42, 10, tone.cocoa), box(40, 108, 80, 14, 7, tone.coral), oval(80, 136, 6, 9, tone.bark),
  ],
  sack(
    '#C99A5E', [[50, 54], [110, 54], [70, 50], [92, 50], [80, 34]].map(([x, y]) => bean(x, y, 0.42, x * 7)),
    [circle(80, 110, 23, tone.cream), bean(80, 110, 0.46, 30)],
  ),
  [
    rod('M80 50 V26 H124', tone.slate, 7), ball(126, 20, 11, tone.bark),
    solid('M44 48 H116 Q112 78 80 78 Q48 78 44 48Z', tone.gold, 3),
    box(38, 78, 84, 60, 7, tone.wood), box(30, 132, 100, 13, 6, tone.bark), box(54, 98, 52, 26, 5, tone.straw),
    ball(80, 111, 5, tone.bark),
  ],
  [
    rod('M50 122 C16 120 38 62 12 58', tone.copper, 9), rod('M114 66 H140 L146 112', tone.iron, 11),
    ball(84, 40, 9, tone.iron),
    solid('M58 58 H110 L126 130 Q126 142 114 142 H54 Q42 142 42 130Z', tone.copper, 5),
    box(56, 47, 56, 13, 6, lighter(tone.copper, 0.2)), shine('M102 72 l8 40'),
  ],
  [
    rod('M110 44 H132 L136 80', tone.iron, 11), ball(76, 15, 8, tone.iron),
    solid('M52 96 H100 L114 144 H38Z', tone.steel),
    solid('M24 38 L76 20 L114 38 L100 86 H52 L42 54Z', tone.red),
    groove('M62 42 L66 84 M92 42 L86 84 M66 100 L60 142 M86 100 L92 142 M40 39 H112', tone.slate),
    box(48, 84, 56, 13, 4, tone.iron), bean(126, 130, 0.4, 40),
  ],
  [
    box(98, 20, 38, 120, 10, darker(tone.mint, 0.12)), box(22, 128, 118, 17, 7, tone.mint),
    box(24, 12, 114, 40, 14, tone.mint), solid('M44 54 H84 L74 66 H54Z', tone.iron, 2),
    rod('M38 84 H20 V110 H34', tone.iron, 7),
    glass('M46 76 H82 Q104 112 86 124 H42 Q24 112 46 76Z', 92, [tone.bark, tone.cocoa]), knobs(2, 102, 32, 17),
    bean(56, 32, 0.32, 40),
  ],
  [
    demitasse(62, 22), demitasse(98, 22), espressoMachine(tone.red, 28, 34, [80]), rod('M92 88 H126', tone.iron, 8),
    gauge(80, 57), knobs(2, 48, 57, 64),
  ],
  [
    glass('M102 12 H140 L132 38 H110Z', 16, [tone.bark, tone.cocoa]), demitasse(36, 28), demitasse(68, 28),
    espressoMachine(tone.blue, 8, 40, [48, 112]),
    gauge(80, 60), knobs(2, 30, 60, 18), knobs(2, 112, 60, 18),
  ],
  [
    solid('M46 52 C46 16 114 16 114 52Z', tone.copper), espressoMachine(tone.gold, 7, 48, [36, 80, 124]), gauge(44, 65),
    gauge(116, 65), ball(80, 65, 9, tone.berry), crowned(22),
  ],
];

const coal = (x, y, turn) => put(solid('M54 62 L84 50 L110 68 L106 100 L72 110 L50 92Z', tone.iron), x, y, 0.95, turn);
const legs = (y) => rod(`M58 ${y} L40 144 M102 ${y} L120 144`, tone.slate, 7);

const grills = [
  [
    coal(80, 66, 20), coal(52, 108, 0), coal(108, 108, 70),
    stroke('M70 62 l12 8 l10 -6 M42 108 l12 4 M102 112 l12 -8', tone.orange, 4),
  ],
  turned(
    38,
    mirrored([
      rod('M80 144 L58 44', tone.steel, 8), rod('M77 130 L69 94', tone.red, 13), oval(57, 32, 11, 21, tone.steel),
    ]),
  ),
  [
    legs(110), emoji('🔥', 80, 54, 92), solid('M24 84 H136 C130 136 30 136 24 84Z', tone.iron),
    box(18, 78, 124, 12, 6, tone.slate),
  ],
  [
    legs(106), wheel(120, 137, 11),
    put([box(68, 30, 24, 14, 6, tone.iron), solid('M24 80 C28 26 132 26 136 80Z', tone.red)], 86, 52, 0.92, 14),
    heap(['🔥', 54, 64, 44], ['🔥', 80, 66, 38]), solid('M24 84 H136 C130 134 30 134 24 84Z', tone.red, 5),
    box(18, 77, 124, 10, 5, tone.steel),
  ],
  [
    box(26, 12, 108, 62, 20, tone.green), box(36, 28, 88, 46, 8, tone.iron), box(56, 17, 48, 6, 3, tone.white),
    heap(['🔥', 80, 50, 48], ['🥩', 54, 64, 42], ['🌽', 108, 62, 42]),
    box(5, 78, 150, 10, 5, tone.wood), box(28, 98, 104, 40, 7, darker(tone.green, 0.2)),
    groove('M80 104 V134', tone.green, 3), box(24, 78, 112, 25, 7, tone.steel),
    knobs(4, 47, 91, 22, tone.red), wheel(40, 138, 10), wheel(120, 138, 10), twinkle(146, 24, 8),
  ],
];

const lid = (colour) => [
  box(68, 48, 24, 18, 7, tone.iron), solid('M24 94 C30 52 130 52 136 94Z', colour),
  box(16, 90, 128, 12, 6, lighter(colour, 0.15)),
];

const pots = [
  [
    rod('M78 100 L112 26 Q120 14 132 24', tone.steel, 10), solid('M24 98 H92 C92 152 24 152 24 98Z', tone.steel),
    ellipse(58, 98, 34, 11, tone.slate),
  ],
  turned(
    -14, oval(80, 94, 66, 36, tone.steel), oval(80, 86, 58, 34, tone.yellow), box(73, 58, 14, 20, 4, tone.iron),
    oval(80, 56, 17, 10, tone.iron),
  ),
  [
    rod('M104 80 L148 62', tone.iron, 13), solid('M14 74 H110 V116 C110 142 14 142 14 116Z', tone.teal, 5),
    ellipse(62, 74, 50, 16, tone.mint), ellipse(62, 75, 42, 11, '#17706F'), shine('M98 98 v16'),
  ],
  [
    mirrored(rod('M30 72 H14 V90 H30', tone.iron, 8)), box(26, 130, 108, 16, 7, tone.iron),
    box(28, 52, 104, 82, 14, tone.yellow), put(lid(tone.yellow), 80, 40, 0.88),
    dots([[50, 82], [80, 82], [110, 82], [65, 108], [95, 108]], 7, '#FFFFFF'),
  ],
  [
    feet(44, 116, 135, tone.gold), mirrored(rod('M22 74 Q0 86 18 104', tone.gold, 7)),
    solid('M32 62 H128 C166 160 -6 160 32 62Z', tone.copper, 5),
    put(lid(tone.copper), 80, 46, 0.92), stroke('M25 92 Q80 108 135 92', tone.gold, 6), emoji('⭐', 80, 104, 38),
    steam(24, 44, 1), twinkle(140, 26),
  ],
];

export default { 1: fridges, 8: stoves, 10: ovens, 14: coffeeMakers, 22: grills, 25: pots };
