// Baking, sweets, drinks and ice cream.
import {
  ball, balls, box, dots, groove, mirrored, oval, put, rod, row, shine, solid, steam, tone, twinkle,
} from '../../kit/clay.mjs';
import { basket, bowl, cup, glass, heap, jar, lemonSlice, tumbler, whole } from '../../kit/props.mjs';
import { circle, darker, ellipse, emoji, lighter, path, stroke } from '../../kit/svg.mjs';

const roll = [
  solid('M24 104 C18 34 142 34 136 104 C132 132 28 132 24 104Z', tone.crust, 5),
  stroke('M58 64 q-8 10 -8 22 M84 60 q-8 12 -8 26 M108 66 q-6 8 -6 20', '#FFE2AE', 7),
];

const braid = [
  oval(80, 84, 72, 30, '#B86A28'),
  row(5, 130, -25, (x, n) => {
    const size = [0.7, 0.92, 1, 0.92, 0.7][n];
    return [
      put(oval(80, 80, 28, 17, '#DB862F'), x, 96, size, -38), put(oval(80, 80, 28, 17, '#EFA347'), x, 68, size, 38),
    ];
  }),
  dots([[52, 62], [60, 72], [78, 60], [86, 70], [104, 64], [110, 73]], 2, tone.cream),
];

const bread = [
  put(roll, 80, 82, 0.92), whole('🥯', 134), whole('🥨', 138), whole('🥐', 142), whole('🥖', 150), whole('🍞'),
  put(braid, 80, 80, 1.06, -28),
  [
    basket(heap(['🥖', 108, 52, 96, -14], ['🍞', 52, 66, 72], ['🥐', 84, 82, 60], ['🥨', 124, 84, 46])),
    solid('M50 94 H110 L80 130Z', tone.red, 2), dots([[68, 101], [92, 101], [80, 113]], 3.5, '#FFFFFF'),
  ],
];

/** One round layer of a cake, iced on top. */
function tier(y, half, height, sponge, icing) {
  const drip = half / 3;
  return [
    solid(`M${80 - half} ${y} v${height} a${half} ${half / 4} 0 0 0 ${2 * half} 0 v${-height}Z`, sponge),
    row(
      6, 80 - half, drip,
      (x, n) => box(x, y - 2, drip + 0.5, height * 0.35 + [4, 11, 15, 12, 14, 5][n] * (half / 56), drip / 2, icing),
    ),
    oval(80, y, half + 2, half / 4 + 1, lighter(icing, 0.1)),
  ];
}

const cakeStand = (colour) => [solid('M70 130 H90 L104 146 H56Z', colour, 2), oval(80, 120, 72, 17, colour)];

const pie = [
  solid('M14 88 L28 124 Q80 148 132 124 L146 88Z', tone.steel),
  oval(80, 82, 70, 40, tone.crust), ellipse(80, 80, 56, 29, '#C21F45'),
  rod('M40 64 L92 106 M66 54 L120 98 M98 54 L134 82 M120 64 L68 106 M94 54 L40 98 M62 54 L26 82', '#F5BC6B', 7),
  row(18, 0, Math.PI / 9, (a) => ball(80 + 63 * Math.cos(a), 81 + 34 * Math.sin(a), 9, '#F0AE58')),
  emoji('🍒', 84, 46, 54),
];

const cakes = [
  whole('🍪', 116), whole('🍩', 132), whole('🧁', 140), whole('🍰'), pie, whole('🎂', 150),
  [
    cakeStand(tone.mint), tier(62, 56, 46, '#9A5B34', tone.cocoa), stroke('M25 98 Q80 122 135 98', tone.cream, 5),
    heap(['🍓', 80, 36, 44], ['🍓', 48, 48, 38, -14], ['🍓', 112, 48, 38, 14]),
  ],
  [
    oval(80, 134, 72, 15, tone.gold), tier(100, 58, 28, tone.white, tone.pink), tier(68, 42, 26, tone.white, tone.pink),
    tier(40, 26, 24, tone.white, tone.pink), heap(['❤️', 80, 22, 34], ['🌸', 112, 88, 30], ['🌸', 42, 120, 32]),
    twinkle(132, 36), twinkle(26, 56, 8),
  ],
];

const cube = [
  solid('M80 44 L116 60 V102 L80 120 L44 102 V60Z', '#EDE8F5', 2),
  path('M80 43 L117 60 L80 77 L43 60Z', '#FFFFFF'), path('M80 77 L43 60 V103 L80 121Z', '#D5CDE6'),
];
const macaron = (colour) => [
  solid('M32 88 C32 124 128 124 128 88Z', colour), box(34, 73, 92, 16, 8, tone.white),
  solid('M32 72 C32 28 128 28 128 72Z', colour),
];
const HEART = 'M80 142 C-20 80 12 4 80 44 C148 4 180 80 80 142Z';

const sweets = [
  [put(cube, 54, 100, 0.8), put(cube, 108, 102, 0.8), put(cube, 80, 58, 0.8)],
  whole('🍬', 128), whole('🍭'), whole('🍫'),
  [
    put(macaron(tone.lime), 44, 114, 0.74), put(macaron(tone.violet), 116, 114, 0.74),
    put(macaron(tone.pink), 80, 62, 0.84, -8),
  ],
  [
    ball(80, 17, 10, tone.violet),
    jar([tone.ice, tone.ice], tone.violet, row(12, 0, 1, (n) => ball(
      44 + (n % 4) * 23 + (Math.floor(n / 4) % 2) * 6, 126 - Math.floor(n / 4) * 24, 14,
      [tone.red, tone.yellow, tone.green, tone.pink, tone.blue][n % 5],
    ))),
  ],
  [
    put(solid(HEART, '#B51745'), 80, 84), put(solid(HEART, tone.berry), 80, 76),
    put(path(HEART, tone.gold), 80, 76, 0.84),
    [[46, 58], [114, 58], [80, 72], [56, 88], [104, 88], [80, 108]].map(([x, y], n) => [
      ball(x, y, 14, [tone.cocoa, tone.bark, tone.cream][n % 3]),
      stroke(`M${x - 7} ${y} l4 -5 l4 7 l5 -6`, n % 3 === 2 ? tone.bark : tone.cream, 2),
    ]),
    emoji('🎀', 126, 118, 52), twinkle(24, 118),
  ],
];

export const bean = (x, y, scale, turn) =>
  put([oval(80, 80, 27, 37, '#8A4B26'), stroke('M82 46 C68 70 92 88 78 114', '#40200F', 5)], x, y, scale, turn);

const swirl = (colour) => [
  box(42, 92, 76, 28, 14, colour), box(52, 72, 56, 27, 13, colour),
  solid('M64 76 Q66 60 84 50 Q84 62 96 76Z', colour, 3),
];
const cappuccino = cup(tone.red, '#C98345', put(path(HEART, tone.cream), 78, 59, 0.24));
const straw = (colour) => rod('M86 70 L98 18 L122 12', colour, 8);
const iceCubes = [
  put(box(62, 62, 36, 36, 8, '#F2FAFF'), 68, 70, 0.66, 16), put(box(62, 62, 36, 36, 8, '#F2FAFF'), 90, 90, 0.6, -18),
];

const coffee = [
  [bean(82, 58, 0.8, 70), bean(54, 102, 0.8, -30), bean(108, 104, 0.8, 26)],
  put(cup(tone.white, tone.cocoa), 80, 88, 0.76),
  [
    rod('M110 70 C152 62 152 124 110 118', tone.blue, 12), box(28, 50, 90, 94, 20, tone.blue),
    ellipse(73, 56, 45, 14, tone.sky),
    ellipse(73, 57, 37, 10, tone.cocoa), circle(72, 106, 22, tone.cream), bean(72, 106, 0.42, 30), steam(73, 42),
  ],
  [cappuccino, steam(78, 36, 3)],
  [
    solid('M42 44 H118 L107 144 H53Z', tone.white), solid('M44 74 H116 L111 116 H49Z', tone.green, 3),
    circle(80, 95, 15, tone.cream),
    bean(80, 95, 0.3, 30), box(48, 16, 64, 20, 7, tone.cocoa), box(33, 30, 94, 17, 8, tone.cocoa),
  ],
  [straw(tone.teal), tumbler(['#7A4022', '#C98345', '#FFF3DC'], iceCubes, 50)],
  [
    rod('M96 44 L120 10', tone.red, 8), put(swirl(tone.white), 80, 34, 0.9),
    stroke('M56 52 l18 -14 l6 16 l14 -18 l8 16', tone.cocoa, 3.5),
    oval(80, 142, 30, 7, '#C4E6FB'),
    glass(
      'M44 70 H116 Q114 120 88 128 V140 H72 V128 Q46 120 44 70Z', 70, ['#DDA56B', '#8A5330'],
      stroke('M44 86 q18 14 36 0 t36 0', tone.cocoa, 6),
    ),
    ball(78, 15, 9, tone.berry),
  ],
  [
    oval(80, 122, 75, 25, tone.gold), rod('M56 68 L36 40', tone.steel, 11),
    rod('M104 42 C136 40 134 84 108 86', tone.iron, 8),
    ball(80, 14, 7, tone.gold), solid('M64 34 H96 L112 104 H48Z', tone.steel, 5),
    solid('M62 32 Q80 8 98 32Z', tone.gold, 2),
    put(cappuccino, 42, 110, 0.46), put(cappuccino, 118, 110, 0.46), twinkle(140, 28),
  ],
];

const halfCoconut = [
  solid('M20 76 C20 166 140 166 140 76Z', tone.bark, 5), oval(80, 76, 62, 22, tone.white),
  ellipse(80, 77, 49, 14, '#BFE8F2'),
  groove('M42 112 l6 10 M66 118 l2 12 M96 118 l-2 12 M120 108 l-6 10', tone.bark),
];
const parasol = (x, y) => put([
  rod('M80 70 V150', tone.straw, 6), solid('M24 80 Q80 10 136 80Z', tone.pink, 3),
  path('M60 82 Q68 56 80 43 Q92 56 100 82Z', tone.yellow),
], x, y, 0.56, -24);

const drinks = [
  whole('🥥', 124),
  [halfCoconut, put(straw(tone.pink), 84, 90), emoji('🌺', 36, 64, 48)],
  [straw(tone.red), tumbler(['#FFF08A', '#FFD23F'], iceCubes), lemonSlice(42, 46, 24)],
  [
    rod('M88 30 L100 8', tone.lime, 8), rod('M120 70 C152 66 152 118 120 116', '#C4E6FB', 10),
    put(jar([tone.pink, tone.berry], tone.mint), 76, 84, 0.94), heap(['🍓', 32, 122, 52], ['🫐', 72, 104, 40]),
  ],
  whole('🍹', 152),
  [
    put(straw(tone.blue), 86, 84), box(34, 58, 92, 88, 36, tone.gold),
    groove('M42 82 l54 58 M66 68 l52 52 M98 68 l24 26 M118 82 l-54 58 M94 68 l-52 52 M62 68 l-24 26', tone.orange),
    oval(80, 62, 40, 13, '#FFF08A'), parasol(48, 36), emoji('🍒', 120, 62, 42),
  ],
  [
    rod('M100 66 L130 18 l12 4', tone.steel, 8),
    bowl('#FF7F9E', tone.berry, [
      lemonSlice(52, 68, 18, tone.orange), lemonSlice(108, 72, 16, tone.lime), emoji('🍓', 80, 68, 36),
    ]),
    shine('M126 102 q-8 14 -22 20'), parasol(36, 34), put(tumbler([tone.pink, tone.berry]), 24, 124, 0.36),
    put(tumbler([tone.pink, tone.berry]), 136, 124, 0.36), twinkle(84, 22),
  ],
];

export const scoop = (x, y, scale, colour) =>
  put([
    ball(80, 76, 44, colour), row(5, 44, 18, (left, n) => ball(left, 106 + [0, 5, 7, 5, 0][n], 13, colour)),
  ], x, y, scale);
const wafer = (d) => rod(d, tone.straw, 10);
const MINT_ICE = '#9DE8C4';

const iceCream = [
  scoop(80, 80, 1, tone.pink),
  put([
    box(72, 108, 16, 42, 8, tone.straw), solid('M50 114 V44 a30 30 0 0 1 60 0 V114Z', tone.orange, 5),
    solid('M50 62 V44 a30 30 0 0 1 60 0 V62 q-15 14 -30 0 t-30 0Z', tone.berry, 3), shine('M96 32 q5 6 5 16'),
  ], 80, 80, 1, 22),
  [
    solid('M56 90 H104 L96 146 H64Z', tone.crust),
    groove('M62 112 H98 M64 128 H96 M73 100 V142 M87 100 V142', tone.crust),
    put(swirl(tone.white), 80, 48, 1.1), box(48, 86, 64, 14, 6, tone.straw), rod('M98 52 L118 22', tone.cocoa, 10),
  ],
  [
    solid('M54 92 H106 L80 150Z', tone.straw),
    groove('M62 102 l26 26 M82 100 l14 14 M98 102 l-26 26 M78 100 l-14 14', tone.straw),
    scoop(80, 74, 0.64, MINT_ICE), scoop(80, 36, 0.58, tone.bark),
  ],
  whole('🍨', 150),
  [
    rod('M16 72 Q80 130 144 72', '#FFE066', 19), scoop(44, 76, 0.5, tone.bark), scoop(116, 76, 0.5, tone.pink),
    scoop(80, 70, 0.56, tone.cream),
    balls([[44, 48], [80, 40], [116, 48]], 8, tone.berry), box(56, 128, 48, 14, 6, tone.teal),
    solid('M8 92 Q80 116 152 92 Q140 132 80 132 Q20 132 8 92Z', tone.mint), rod('M18 98 Q80 124 142 98', '#FFE066', 15),
  ],
  [
    mirrored(wafer('M52 62 L26 26')), scoop(80, 38, 0.44, tone.pink), scoop(60, 60, 0.44, tone.cream),
    scoop(100, 60, 0.44, tone.violet),
    row(3, 44, 36, (x, n) => scoop(x, 84, 0.44, [MINT_ICE, tone.bark, tone.orange][n])), ball(80, 15, 8, tone.berry),
    solid('M72 124 H88 L106 146 H54Z', darker(tone.gold, 0.1), 2),
    solid('M18 96 H142 Q132 128 80 128 Q28 128 18 96Z', tone.gold), twinkle(146, 62, 8),
  ],
];

export default { 11: bread, 12: cakes, 13: sweets, 15: coffee, 30: drinks, 32: iceCream };
