// Cooked dishes. Each comes on a plate, a board or in a bowl, so that it is never taken for its raw ingredient.
import {
  balls, box, dots, groove, oval, puffed, put, rod, row, solid, steam, tone, twinkle,
} from '../../kit/clay.mjs';
import { board, bowl, heap, lemonSlice, plate, pot, skillet } from '../../kit/props.mjs';
import { ellipse, emoji, stroke } from '../../kit/svg.mjs';
import { fillet, fishOf, ham, sausage, scallop } from './fresh.mjs';

const SEARED = '#7A3A1A';

const served = (character, trim, size = 122) => plate(emoji(character, 80, 68, size), trim);
const herb = (x, y, size = 34) => emoji('🌿', x, y, size);
const chives = (...points) => dots(points, 3.2, tone.green);
const grillMarks = row(3, 62, 16, (x) => stroke(`M${x + 6} 68 l-8 22`, SEARED, 4));
const chopsticks = rod('M96 62 L140 14 M106 66 L150 26', tone.bark, 5);
const zigzag = stroke('M42 112 l10 12 l10 -8 l9 11 l9 -10 l9 10 l9 -11 l10 8 l10 -12', '#FFFFFF', 3.5);

const friedEgg = (x, y, scale) => put([
  solid('M26 84 C18 54 58 50 76 52 C108 40 142 58 134 84 C138 112 96 114 78 110 C50 118 26 106 26 84Z', '#FFFFFF', 3),
  oval(82, 76, 24, 19, '#FFB41E'),
], x, y, scale);

const skewer = (x, y, colours) => put([
  rod('M4 80 H156', tone.straw, 5),
  colours.map((colour, n) => [box(24 + n * 23, 63, 23, 34, 9, colour), groove(`M${31 + n * 23} 72 l8 14`, colour, 3)]),
], x, y, 0.9, -28);

const ring = (x, y) => puffed(ellipse(x, y, 22, 16, 'none', { stroke: '#F2B24E', strokeWidth: 13 }), 3);
const chunks = (points, colour) => points.map(([x, y], n) => put(box(68, 70, 24, 20, 6, colour), x, y, 1, n * 37));
const noodles = row(
  3, 0, 1,
  (n) => rod(
    `M${36 + n * 10} 84 C${36 + n * 10} ${34 + n * 14} ${124 - n * 10} ${34 + n * 14} ${124 - n * 10} 84`, '#FFDE85', 8,
  ),
);

const breakfast = [
  plate([friedEgg(80, 98, 0.92)], tone.orange),
  plate([
    solid('M26 70 L110 54 L138 104 V114 L46 132 L26 80Z', '#C9772E'),
    solid('M30 68 L108 54 L133 102 L49 118Z', '#F7CE85', 2),
    friedEgg(80, 82, 0.7), chives([60, 82], [102, 92]),
  ], tone.orange),
  plate([
    balls([[48, 108], [76, 114], [104, 110]], 9, tone.red),
    solid('M20 100 C24 34 136 34 140 100 Q80 116 20 100Z', tone.yellow, 5),
    stroke('M48 84 l12 -14 l8 18 l14 -22 l8 22 l12 -16 l8 14', tone.red, 5), herb(126, 108),
  ], tone.orange),
  [emoji('🥞', 80, 82, 150), emoji('🍓', 108, 34, 40)],
  [
    skillet(tone.iron, [
      heap(['🥓', 108, 72, 64, 20]), friedEgg(56, 74, 0.52), put(sausage, 106, 108, 0.42, -20), friedEgg(68, 104, 0.5),
      emoji('🍅', 30, 96, 28),
    ]),
    steam(80, 38, 3),
  ],
];

const grilledMeat = [
  served('🌭', tone.red), served('🥪', tone.red),
  plate([
    skewer(74, 66, [tone.crust, tone.green, tone.crust, tone.red, tone.crust]),
    skewer(86, 98, [tone.crust, tone.yellow, tone.crust, tone.green, tone.crust]),
  ], tone.red),
  served('🍔', tone.red, 128),
  board([
    heap(['🌽', 128, 66, 64], ['🍖', 66, 58, 104], ['🍗', 40, 104, 56]), put(sausage, 98, 104, 0.52), twinkle(20, 30),
  ], tone.bark),
];

const pizza = [
  oval(80, 88, 75, 56, tone.wood), oval(80, 80, 68, 52, '#EDA550'), ellipse(80, 79, 57, 42, tone.red),
  ellipse(80, 79, 53, 38, '#FFD95A'),
  groove('M27 79 H133 M54 46 L106 112 M106 46 L54 112', tone.orange, 2),
  [[80, 54], [48, 66], [112, 66], [48, 94], [112, 94], [80, 104]].map(([x, y]) => oval(x, y, 11, 8.5, '#DB3434')),
  herb(82, 78, 32),
];

const pizzaAndWraps = [
  plate([oval(80, 92, 56, 32, '#F2C27D'), put(grillMarks, 84, 92, 1.3), herb(120, 70, 40)], tone.green),
  served('🌮', tone.green), served('🌯', tone.green, 128), served('🍕', tone.green, 128), pizza,
];

const grilledSardine = fishOf('#CF9A5C', 18, grillMarks);
const tunaSteak = [
  oval(80, 92, 44, 28, '#8F5236'), oval(80, 80, 44, 26, '#E8606E'),
  stroke('M56 74 l30 22 M72 64 l34 24 M94 64 l18 12', SEARED, 4),
];

const grilledFish = [
  plate([put(grilledSardine, 78, 76, 0.82, -14), put(grilledSardine, 84, 106, 0.82, -14)], tone.blue),
  plate([
    put([rod('M-4 80 H166', tone.straw, 6), fishOf('#E08A3C', 30, grillMarks)], 80, 74, 0.9, 34), lemonSlice(40, 112),
  ], tone.blue),
  plate([
    emoji('🍟', 104, 58, 98),
    put([
      oval(80, 80, 50, 22, '#E8A03E'), dots([[52, 78], [70, 70], [84, 86], [102, 76]], 3, '#FFDC8F'),
    ], 64, 102, 1, 12),
    lemonSlice(124, 114),
  ], tone.blue),
  plate([put(fillet('#F5884A', SEARED), 80, 80, 0.86), lemonSlice(118, 112, 17), herb(36, 110, 42)], tone.blue),
  board([
    heap(['🥬', 36, 58, 68, -30]), put(tunaSteak, 98, 58, 0.95, -10), put(tunaSteak, 70, 92, 1, -6),
    lemonSlice(128, 106, 18), twinkle(142, 24),
  ], tone.iron),
];

const searedScallop = (x, y) =>
  put([scallop, oval(80, 82, 28, 22, tone.cream), oval(80, 74, 24, 13, tone.crust)], x, y, 0.56);

const grilledSeafood = [
  plate([searedScallop(80, 62), searedScallop(48, 98), searedScallop(112, 98)], tone.teal),
  plate(heap(['🍤', 56, 76, 88], ['🍤', 106, 84, 88]), tone.teal),
  plate([ring(80, 62), ring(108, 86), ring(52, 88), ring(80, 106), lemonSlice(128, 114)], tone.teal),
  plate([heap(['🥬', 30, 100, 48, -60], ['🦀', 82, 72, 116]), lemonSlice(118, 118), lemonSlice(48, 120)], tone.teal),
  [
    oval(80, 102, 76, 44, tone.gold), ellipse(80, 100, 64, 34, '#FFE59A'),
    heap(['🥬', 34, 86, 56, -50], ['🥬', 126, 86, 56, 20], ['🦞', 80, 74, 130, -24]), lemonSlice(44, 120, 17),
    twinkle(138, 30),
  ],
];

const stews = [
  bowl(tone.white, '#F0642E', [
    [[52, 72], [84, 66], [108, 78], [76, 84]].map(([x, y]) => oval(x, y, 13, 8, '#B8433A')), chives([66, 62], [96, 86]),
    steam(80, 42),
  ]),
  bowl(tone.green, '#B8502A', [heap(['🥓', 100, 50, 72], ['🫘', 50, 70, 46], ['🫘', 84, 80, 40])]),
  emoji('🍛', 80, 80, 152),
  [
    pot(tone.red, '#8A4320', [
      chunks([[54, 66], [84, 60], [100, 74]], tone.cocoa), balls([[72, 76], [114, 64]], 8, tone.orange),
    ]),
    steam(80, 38, 3),
  ],
  [
    pot(tone.navy, '#8A4320', [put(ham('#A8502A'), 86, 52, 0.68), heap(['🥔', 38, 70, 36], ['🥕', 120, 70, 42])]),
    emoji('⭐', 80, 116, 30), twinkle(24, 30),
  ],
];

const lasagne = [
  row(
    5, 104, -12,
    (y, n) => solid(
      `M28 ${y - 14} L78 ${y + 4} L132 ${y - 16} v11 L78 ${y + 16} L28 ${y - 3}Z`, n % 2 ? '#D9442E' : '#FFDB85', 2,
    ),
  ),
  solid('M28 42 L82 24 L132 40 L78 60Z', '#FFC94D', 2), dots([[60, 42], [102, 40], [80, 50]], 4.5, tone.crust),
  herb(84, 28, 38),
];

const pasta = [
  put(
    bowl(tone.sky, tone.cream, [
      rod('M104 72 L134 28', tone.wood, 9), heap(['🫐', 58, 68, 40]), oval(88, 76, 11, 6, tone.gold),
    ]),
    80, 80, 0.92,
  ),
  emoji('🍜', 80, 78, 148),
  pot(
    tone.straw, '#7DBF5A', heap(['🥟', 80, 44, 62], ['🥟', 54, 66, 62], ['🥟', 106, 66, 62]),
  ).concat(groove('M23 104 C34 128 126 128 137 104', tone.straw, 4)),
  emoji('🍝', 80, 78, 152),
  plate([lasagne, emoji('🍅', 130, 114, 30)], tone.gold),
];

const maki = (x, y) => [
  box(x - 15, y, 30, 26, 9, '#24493C'), ellipse(x, y + 3, 14, 9, '#FFFFFF'), ellipse(x, y + 3, 6, 4, tone.coral),
];

const fishDishes = [
  bowl(tone.navy, '#F2CC74', [
    heap(['🍥', 58, 68, 44], ['🍥', 98, 72, 44]), chives([80, 86], [122, 72], [80, 60]), steam(80, 40),
  ]),
  plate(heap(['🍙', 104, 68, 88], ['🍙', 58, 82, 92]), tone.navy),
  emoji('🍱', 80, 78, 152),
  board([emoji('🍣', 66, 66, 118), maki(122, 92)], tone.straw),
  [
    rod('M122 92 V16', tone.bark, 5), solid('M120 18 V56 H88Z', tone.red, 2), heap(['🍣', 46, 66, 72]), maki(124, 76),
    maki(92, 76),
    solid('M6 84 Q30 102 60 102 H152 L136 138 H46 Q18 126 6 84Z', tone.wood), groove('M28 118 H142', tone.wood),
    twinkle(20, 26),
  ],
];

const seafoodPots = [
  bowl(tone.teal, '#FFF3D6', [
    put(scallop, 102, 54, 0.48, 16), chunks([[52, 72], [76, 78]], tone.straw), chives([66, 62], [98, 84]),
  ]),
  bowl(tone.iron, '#F5B04C', [chopsticks, noodles, emoji('🦐', 62, 52, 70)], zigzag),
  plate([
    oval(80, 96, 52, 28, '#FBE3A1'), dots([[48, 98], [66, 112], [104, 110], [116, 94]], 4, tone.green),
    emoji('🦑', 82, 62, 92, { turn: 30 }),
  ], tone.violet),
  pot(tone.blue, '#F0642E', heap(['🌽', 122, 54, 48], ['🦀', 74, 52, 98])),
  [
    skillet(tone.iron, [
      ellipse(80, 88, 58, 37, '#FFC22E'), dots([[40, 84], [66, 116], [122, 98], [84, 58], [98, 116]], 4, tone.green),
      put(scallop, 46, 100, 0.26, -30), put(scallop, 116, 74, 0.26, 30), heap(['🦐', 54, 68, 46], ['🦞', 86, 82, 76, 30]),
      lemonSlice(112, 108, 13),
    ]),
    twinkle(136, 30), steam(70, 38),
  ],
];

export default {
  9: breakfast, 23: grilledMeat, 24: pizzaAndWraps, 26: stews, 27: pasta, 33: grilledFish, 34: grilledSeafood,
  35: fishDishes, 36: seafoodPots,
};
