// Currencies as board items, boosters, magic tools, gift boxes and chests.
import {
  ball, box, groove, mirrored, oval, puffed, put, rod, row, shine, solid, steam, tone, turned, twinkle,
} from '../../kit/clay.mjs';
import { glass, heap, jar, pot, whole } from '../../kit/props.mjs';
import { circle, darker, ellipse, emoji, lighter, stroke } from '../../kit/svg.mjs';
import symbols from './symbols.mjs';

const FLASK = 'M68 28 H92 V58 A44 44 0 1 1 68 58Z';
const sparkles = [twinkle(18, 34), twinkle(144, 26, 8)];

const energy = [
  [ball(80, 80, 42, tone.sky), whole('⚡', 76)],
  whole('⚡', 134),
  heap(['⚡', 54, 76, 126], ['⚡', 106, 84, 126]),
  [glass(FLASK, 68, [tone.sky, tone.blue]), box(62, 10, 36, 20, 6, tone.wood), emoji('⚡', 80, 100, 74)],
  [
    put(jar([tone.sky, tone.navy], tone.gold), 80, 79, 1.1),
    heap(['⚡', 52, 98, 62], ['⚡', 108, 98, 62], ['⚡', 80, 94, 92]), sparkles,
  ],
];

const coinStack = (x, y, count) => row(count, y, -13, (top) => [
  box(x - 30, top - 4, 60, 22, 11, '#F09A1A'), oval(x, top, 30, 11, tone.yellow), ellipse(x, top, 19, 6, tone.gold),
]);

const coins = [
  whole('🪙', 96),
  heap(['🪙', 82, 54, 82], ['🪙', 52, 102, 82], ['🪙', 108, 104, 82]),
  [coinStack(66, 122, 6), emoji('🪙', 108, 112, 70)],
  [coinStack(80, 108, 7), coinStack(40, 122, 4), coinStack(120, 122, 5), emoji('🪙', 78, 120, 58)],
  [
    solid('M62 50 L48 16 Q64 26 80 14 Q96 26 112 16 L98 50Z', tone.red, 3),
    solid('M62 50 C4 88 14 142 80 142 C146 142 156 88 98 50Z', tone.red, 5),
    box(56, 43, 48, 12, 6, tone.gold), heap(['🪙', 80, 98, 58], ['🪙', 28, 126, 46], ['🪙', 132, 126, 46]),
  ],
  [
    pot(
      tone.iron, tone.gold,
      heap(
        ['🪙', 80, 32, 50], ['🪙', 56, 48, 50], ['🪙', 104, 48, 50], ['🪙', 42, 70, 46], ['🪙', 118, 70, 46],
        ['🪙', 80, 68, 52],
      ),
    ),
    emoji('🍀', 80, 118, 38), sparkles,
  ],
];

const gems = [
  whole('💎', 100),
  heap(['💎', 104, 62, 92, 14], ['💎', 58, 92, 100, -12]),
  [heap(['💎', 80, 42, 80], ['💎', 40, 88, 76, -14], ['💎', 120, 88, 76, 14], ['💎', 80, 108, 84])],
  [
    heap(['💎', 80, 28, 58], ['💎', 48, 48, 60, -20], ['💎', 112, 48, 60, 20], ['💎', 80, 56, 56]),
    solid('M72 112 H88 L108 145 H52Z', tone.gold, 3),
    solid('M26 68 H134 Q128 118 80 118 Q32 118 26 68Z', tone.gold, 5), ball(80, 92, 10, tone.berry), sparkles,
  ],
];

const timers = [
  whole('⏳', 122),
  [
    box(32, 118, 96, 22, 9, darker(tone.green, 0.2)), ball(80, 80, 52, tone.lime), circle(80, 80, 36, '#FFFFFF'),
    solid('M80 80 V50 A30 30 0 0 1 108 90Z', tone.coral, 1.5), ball(80, 80, 9, tone.green),
  ],
  whole('⏱️'), whole('⏰'), [whole('🕰️', 152), sparkles],
];

const endless = (x, y, scale) =>
  put(
    puffed(
      stroke(
        'M80 80 C58 46 26 58 26 80 C26 102 58 114 80 80 C102 46 134 58 134 80 C134 102 102 114 80 80Z', tone.yellow, 16,
      ),
      3,
    ),
    x, y, scale,
  );
const ELIXIR = ['#C58BFF', '#7038D1'];

const endlessEnergy = [
  [glass('M46 62 H114 L104 134 H56Z', 72, ELIXIR), endless(80, 102, 0.42), emoji('⚡', 108, 52, 50)],
  [
    box(50, 22, 60, 14, 5, tone.steel), box(50, 132, 60, 13, 5, tone.steel), box(42, 30, 76, 108, 14, tone.violet),
    emoji('⚡', 80, 66, 54), endless(80, 110, 0.5),
  ],
  [
    glass('M70 24 H90 V42 Q114 58 114 76 V132 Q114 142 104 142 H56 Q46 142 46 132 V76 Q46 58 70 42Z', 50, ELIXIR),
    box(62, 8, 36, 18, 6, tone.gold),
    emoji('⚡', 80, 80, 46), endless(80, 118, 0.5),
  ],
  [
    glass('M68 28 H92 V58 L138 128 Q142 142 126 142 H34 Q18 142 22 128 L68 58Z', 62, ELIXIR),
    box(61, 10, 38, 20, 6, tone.wood), emoji('⚡', 80, 80, 42), endless(80, 118, 0.64),
  ],
  [
    solid('M38 22 H122 Q152 82 122 142 H38 Q8 82 38 22Z', tone.violet, 5),
    groove('M60 24 Q48 82 60 140 M100 24 Q112 82 100 140', tone.violet),
    box(25, 34, 110, 11, 5, tone.gold), box(25, 119, 110, 11, 5, tone.gold), endless(80, 84, 0.72),
    emoji('⚡', 134, 122, 52),
  ],
  [
    emoji('⚡', 80, 32, 58), solid('M22 132 L10 46 L48 76 L80 48 L112 76 L150 46 L138 132Z', tone.violet, 5),
    mirrored(ball(13, 44, 8, tone.gold)),
    box(16, 126, 128, 18, 8, tone.gold), endless(80, 100, 0.66), twinkle(42, 26, 8), twinkle(120, 24, 8),
  ],
];

const wand = (stick, size) => [
  rod('M28 136 L96 62', stick, 13), rod('M28 136 L40 123', tone.white, 13), emoji('⭐', 102, 56, size, { turn: 14 }),
];
const mirror = (frame) => [
  box(71, 100, 18, 50, 9, frame), oval(80, 62, 44, 52, frame), oval(80, 62, 33, 41, '#BFE6FF'),
  shine('M64 62 l24 -26 M68 82 l32 -36', 6, 0.9),
];
const scissors = (grip, blade) => mirrored([
  solid('M62 104 L116 12 Q120 52 76 106Z', blade, 2),
  puffed(circle(54, 122, 18, 'none', { stroke: grip, strokeWidth: 11 }), 3),
]).concat(ball(80, 84, 6, grip));

/** The sides of a gift box that is `half` wide each way and starts at `top`: each kind has a shape of its own. */
const parcel = (half, top) => `M${80 - half} ${top} H${80 + half} V142 H${80 - half}Z`;
const tub = (half, top) => `M${80 - half} ${top} H${80 + half} L${80 + half * 0.66} 142 H${80 - half * 0.66}Z`;
const casket = (half, top) =>
  `M${90 - half} ${top} H${70 + half} C${94 + half} 120 ${60 + half} 142 80 142 ` +
  `C${100 - half} 142 ${66 - half} 120 ${90 - half} ${top}Z`;

/** The three sizes of a gift box, with `sign` on its front. */
function giftBoxes(sides, colour, ribbon, sign) {
  const body = (half, top) => [solid(sides(half, top + 14), colour, 5), box(70, top + 14, 20, 130 - top, 2, ribbon)];
  const cover = (half, top) => [
    box(74 - half, top, 12 + 2 * half, 22, 8, lighter(colour, 0.15)), box(69, top, 22, 22, 3, ribbon),
  ];
  const bow = (top, size) =>
    put([mirrored(solid('M80 80 C50 30 18 76 80 82Z', ribbon, 3)), ball(80, 78, 9, ribbon)], 80, top - 2, size);
  const seal = (y, r) => [ball(80, y, r, tone.white), emoji(sign, 80, y, r * 1.7)];
  return [
    put([body(44, 52), cover(44, 52), seal(108, 25)], 80, 66),
    [bow(44, 1.15), body(54, 44), cover(54, 44), seal(104, 29)],
    [
      heap([sign, 44, 54, 62, -18], [sign, 116, 54, 62, 18], [sign, 80, 42, 76]), body(64, 58),
      box(10, 66, 140, 14, 6, tone.gold),
      seal(110, 27), sparkles,
    ],
  ];
}

const chest = (wood, metal, jewel) => [
  box(16, 80, 128, 62, 9, wood), solid('M18 82 V62 Q18 32 48 32 H112 Q142 32 142 62 V82Z', lighter(wood, 0.1), 5),
  groove('M20 58 H140 M20 114 H140', wood),
  mirrored(box(32, 29, 16, 114, 5, metal)), box(12, 77, 136, 12, 5, metal), box(65, 70, 30, 36, 9, metal),
  jewel ? ball(80, 87, 9, jewel) : [circle(80, 84, 5, tone.cocoa), stroke('M80 86 v9', tone.cocoa, 4)],
];

/**
 * Items that carry the number of a chain of dishes without being one of its levels, by id: the grill's picnic hamper
 * and the pot's takeaway box.
 */
export const outOfLine = {
  '23_6_1': [
    put(chest(tone.straw, tone.brick, tone.red), 80, 94, 0.82),
    box(28, 60, 104, 10, 4, tone.white), row(5, 32, 22, (x) => box(x, 60, 11, 10, 2, tone.red)),
    emoji('🥖', 60, 34, 52, { turn: -28 }), emoji('🍎', 110, 36, 42), twinkle(140, 22, 8),
  ],
  '27_4_1': [
    emoji('🥡', 78, 82, 132), ball(122, 120, 24, tone.sky), emoji('⚡', 122, 120, 32), steam(64, 22),
  ],
};

export default {
  107: [
    put(chest(tone.wood, tone.slate), 80, 86, 0.86),
    [chest(tone.blue, '#E4E8F5', tone.mint), [44, 126].map((y) => mirrored(ball(40, y, 4, tone.slate)))],
    [put(chest(tone.berry, tone.gold, tone.blue), 80, 82, 1.04), emoji('👑', 80, 28, 52), sparkles],
  ],
  201: giftBoxes(parcel, tone.blue, tone.yellow, '⚡'),
  202: energy,
  203: giftBoxes(tub, tone.green, tone.red, '🪙'),
  204: coins,
  205: giftBoxes(casket, tone.pink, tone.violet, '💎'),
  206: gems,
  209: timers,
  210: endlessEnergy,
  211: [[emoji('🧺', 74, 76, 134), ball(120, 116, 26, tone.green), stroke('M107 116 h26 M120 103 v26', '#FFFFFF', 8)]],
  212: [
    [wand(tone.violet, 76), twinkle(48, 52)],
    [
      wand(tone.gold, 108), emoji('🎀', 62, 100, 50, { turn: 40 }), ball(102, 58, 11, tone.berry), twinkle(28, 48),
      twinkle(128, 124),
    ],
  ],
  213: [
    [turned(24, mirror(tone.violet)), twinkle(28, 40)],
    [
      put(mirror(tone.gold), 54, 82, 0.9, -14), put(mirror(tone.gold), 106, 82, 0.9, 14), emoji('🎀', 80, 122, 46),
      twinkle(80, 16),
    ],
  ],
  214: [
    [put(scissors(tone.violet, tone.steel), 80, 80, 0.92, 20), twinkle(28, 44)],
    [scissors(tone.berry, tone.gold), emoji('⭐', 80, 84, 42), twinkle(20, 70), twinkle(140, 70), twinkle(80, 26)],
  ],
  300: [symbols.LuckyGift],
};
