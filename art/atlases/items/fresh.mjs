// What the fridge, the farm, the deli and the boat give.
import {
  balls, box, dots, groove, mirrored, oval, put, rod, row, shine, solid, tone, turned, twinkle,
} from '../../kit/clay.mjs';
import { basket, board, bowl, glass, heap, jar, lemonSlice, plate, sack, tumbler, whole } from '../../kit/props.mjs';
import { circle, darker, ellipse, emoji, lighter, path, polygon, stroke } from '../../kit/svg.mjs';

const MILK = ['#FFFFFF', '#FFFDF6'];
const HONEY = '#FFB21E';

const cheeseWheel = [
  solid('M14 70 V106 C14 146 146 146 146 106 V70Z', '#F5A623', 5),
  oval(80, 70, 68, 33, tone.yellow),
  path('M80 70 L102 101 V135 L80 106Z', '#FFE680'),
  path('M80 70 L138 88 V123 L102 135 V101Z', '#FFDD5C'),
  path('M80 70 L102 101 L80 106Z', '#F7C53A'),
  dots([[112, 104], [126, 112], [92, 106]], 4.5, '#EDA825'),
  [[48, 64, 9], [84, 52, 7], [114, 64, 6], [62, 84, 6]].map(([x, y, r]) => ellipse(x, y, r, r / 2, '#F2B22C')),
];

const dairy = [
  [
    rod('M86 70 L96 22 L118 16', tone.red, 8),
    tumbler(MILK, [stroke('M40 92 H120', tone.blue, 9), stroke('M40 107 H120', tone.sky, 6)]),
  ],
  [
    glass('M66 26 H94 V42 Q114 60 114 78 V130 Q114 142 102 142 H58 Q46 142 46 130 V78 Q46 60 66 42Z', 44, MILK),
    box(58, 10, 44, 18, 6, tone.blue), box(42, 82, 76, 38, 4, tone.blue), emoji('🐄', 80, 100, 36),
  ],
  [
    rod('M96 60 L126 18', tone.steel, 9), oval(78, 56, 42, 18, tone.white),
    solid('M32 66 H128 L116 142 H44Z', tone.pink, 5),
    box(24, 58, 112, 14, 7, tone.white), circle(80, 106, 25, '#FFF5F8'), emoji('🍓', 80, 106, 42),
  ],
  [
    plate(), solid('M30 74 L58 52 H128 V88 L104 114 H30Z', '#FFD95A'), path('M31 74 L58 52 H128 L104 74Z', '#FFF0A6'),
    path('M104 74 L129 52 V88 L104 114Z', '#F5C23D'), groove('M86 114 V74 L111 52', tone.yellow),
  ],
  whole('🧀'),
  cheeseWheel,
  board([put(cheeseWheel, 60, 62, 0.66), heap(['🍇', 122, 72, 66], ['🧀', 58, 102, 62], ['🥨', 108, 108, 44])]),
  [whole('🫕', 150), heap(['🧀', 30, 124, 52], ['🍞', 132, 126, 44]), twinkle(22, 30)],
];

const fruit = [
  whole('🫐', 116), whole('🍒', 130), whole('🍓', 136), whole('🍐', 144), whole('🍇'), whole('🍉', 150), whole('🍍', 154),
  bowl(tone.blue, tone.navy, heap(['🍐', 84, 44, 76], ['🍊', 44, 68, 66], ['🍇', 118, 64, 66], ['🍎', 80, 78, 60])),
  [
    basket(heap(['🍍', 58, 50, 92, -10], ['🍉', 112, 60, 74], ['🍇', 34, 80, 56], ['🍊', 118, 84, 48], ['🍎', 76, 82, 54])),
    emoji('🎀', 80, 116, 54),
  ],
];

const pumpkin = [
  rod('M80 50 Q78 28 94 20', tone.green, 13),
  [40, 120, 58, 102].map((x) => oval(x, 92, 30, 47, '#FF8A1F')),
  oval(80, 93, 25, 50, tone.orange),
];

const vegetables = [
  whole('🫛', 122), whole('🥕', 136), whole('🍅', 134), whole('🌽'), whole('🥦'), pumpkin, whole('🥗', 150),
  board([
    put(pumpkin, 80, 52, 0.62),
    heap(['🌽', 30, 70, 66, -50], ['🥦', 128, 72, 62], ['🍆', 44, 106, 54], ['🥕', 118, 108, 54], ['🍅', 80, 106, 52]),
  ]),
];

const hexagon = (x, y, r) => row(6, 0, Math.PI / 3, (a) => [x + r * Math.sin(a), y + r * Math.cos(a)]);
const honeycomb = [[80, 80], [40, 80], [120, 80], [60, 45], [100, 45], [60, 115], [100, 115]].map(([x, y], n) => [
  solid(`M${hexagon(x, y, 23).join(' L')}Z`, '#FFD45E', 2),
  polygon(hexagon(x, y, 16), n % 3 ? '#F29A12' : '#D9780A'),
  shine(`M${x + 3} ${y - 9} l6 4`, 3),
]);
const honeyJar = [jar([tone.yellow, '#F5920F'], tone.red), circle(80, 98, 27, tone.cream), emoji('🐝', 80, 98, 44)];
const beehive = [
  [[118, 62], [96, 60], [74, 52], [54, 40], [38, 24]].map(
    ([y, half]) => box(80 - half, y - 6, 2 * half, 28, 14, '#F5B942'),
  ),
  path('M64 138 V122 a16 16 0 0 1 32 0 V138Z', tone.cocoa), box(12, 135, 136, 12, 6, tone.wood),
  heap(['🐝', 130, 34, 46]),
];

const honey = [
  whole('🌸', 112),
  [
    solid('M80 24 C96 54 118 74 118 100 a38 38 0 0 1 -76 0 C42 74 64 54 80 24Z', HONEY, 5),
    shine('M100 86 q7 12 2 24', 6),
  ],
  honeycomb, honeyJar, whole('🍯', 152), beehive,
  [
    basket([put(honeycomb, 82, 48, 0.5), put(honeyJar, 50, 70, 0.5), emoji('🍯', 110, 68, 72)]),
    heap(['🌸', 34, 112, 44], ['🐝', 122, 120, 44]),
  ],
];

export const egg = (x, y, scale, colour = '#EBA56A', turn = 0) =>
  put(solid('M80 26 C106 26 122 68 122 94 a42 42 0 0 1 -84 0 C38 68 54 26 80 26Z', colour, 5), x, y, scale, turn);

const eggs = [
  egg(80, 82, 0.92),
  [egg(104, 78, 0.85, tone.white, 12), egg(56, 90, 0.85, undefined, -10)],
  [
    oval(80, 94, 68, 28, tone.bark), egg(80, 60, 0.6, '#BDE6F0'), egg(52, 78, 0.58, undefined, -14),
    egg(108, 78, 0.58, tone.white, 14),
    solid('M10 92 C30 116 130 116 150 92 C150 156 10 156 10 92Z', tone.straw),
    groove('M18 110 q40 22 84 12 M60 116 q50 4 82 -10 M36 128 q44 14 88 -2', tone.straw, 3),
    stroke('M14 100 l-8 -12 M144 100 l10 -10 M130 126 l16 2', tone.straw, 4),
  ],
  [
    box(16, 24, 128, 66, 12, '#6FBF8F'), row(3, 44, 36, (x) => egg(x, 68, 0.44, tone.white)),
    row(3, 38, 42, (x) => egg(x, 92, 0.48)),
    row(3, 16, 43, (x) => solid(`M${x} 108 h42 l-7 32 h-28Z`, '#8FD6A8', 3)), box(9, 100, 142, 13, 6, '#A5E3BA'),
  ],
  [
    basket([
      egg(80, 48, 0.42), egg(60, 62, 0.42, tone.white, -12), egg(102, 62, 0.42, '#BDE6F0', 12),
      row(4, 40, 27, (x, n) => egg(x, 84, 0.42, n % 2 ? tone.white : undefined)),
    ]),
    emoji('🐣', 120, 120, 56),
  ],
];

export const sausage = [
  rod('M22 62 l-6 -10 M138 100 l10 4', '#B8433A', 9), rod('M36 74 Q62 122 124 100', '#D9584A', 38),
  shine('M56 80 Q74 96 100 92', 5, 0.5),
];

export const ham = (colour) => [
  rod('M104 62 L132 36', tone.cream, 15), balls([[130, 26], [142, 38]], 10, tone.cream),
  solid('M116 52 C130 80 108 138 60 138 C14 138 4 72 50 54 C74 44 102 42 116 52Z', colour, 5),
  groove('M76 54 l38 36 M96 50 l22 20 M110 60 l-30 22 M114 78 l-22 22', colour),
  put([
    oval(80, 80, 32, 42, '#FFE3DA'), ellipse(80, 80, 25, 35, '#FF9A9A'), circle(80, 80, 8, tone.cream),
  ], 50, 98, 1, -28),
];

const meat = [sausage, whole('🥓', 136), whole('🍗', 140), whole('🥩'), ham('#C9553C')];

const doughBall = [
  solid('M22 112 C14 34 146 34 138 112 C134 138 26 138 22 112Z', '#FCDFAE', 5),
  groove('M62 66 q-8 10 -6 22 M86 62 q-6 12 -4 24 M108 70 q-4 8 -2 18', tone.straw, 3),
];

const ear = [
  rod('M80 148 V70', '#D99A2B', 5),
  oval(80, 30, 8, 16, tone.gold),
  row(4, 46, 17, (y) => mirrored(put(oval(80, 80, 8, 15, tone.gold), 69, y, 1, -36))),
];
export const wheat = [
  put(ear, 60, 88, 0.84, -26), put(ear, 100, 88, 0.84, 26), put(ear, 80, 80, 0.96), box(68, 120, 24, 11, 5, tone.red),
];

const dough = [
  wheat,
  sack(
    '#E9D2A6', solid('M42 64 Q80 -4 118 64Z', '#FFFFFF'), [circle(80, 110, 25, tone.blue), put(wheat, 80, 110, 0.3)],
  ),
  bowl(tone.teal, tone.cream, put(doughBall, 80, 54, 0.95)),
  board([
    oval(78, 104, 54, 20, '#FDE6BC'),
    turned(-22, rod('M14 66 H146', tone.bark, 12), box(34, 49, 96, 34, 10, tone.straw)),
  ]),
  [
    board(null, tone.slate), [[58, 62], [104, 62]].map(([x, y]) => put(doughBall, x, y, 0.46)),
    row(3, 36, 44, (x) => put(doughBall, x, 98, 0.44)), twinkle(136, 34),
  ],
];

/** A fish swimming left, `girth` from its spine to its back. */
export const fishOf = (colour, girth, marks) => [
  solid('M118 80 L148 58 Q140 80 148 102Z', darker(colour, 0.12), 2),
  solid(`M56 ${84 - girth} L84 ${66 - girth} L94 ${88 - girth}Z`, darker(colour, 0.12), 2),
  solid(
    `M10 82 C36 ${80 - girth * 1.4} 96 ${80 - girth * 1.3} 126 80 C96 ${80 + girth * 1.3} 36 ${80 + girth * 1.4} 10 82Z`,
    colour,
  ),
  path(`M18 86 Q70 92 116 84 C92 ${78 + girth * 1.2} 42 ${78 + girth * 1.25} 18 86Z`, lighter(colour, 0.65)),
  groove(`M44 ${80 - girth * 0.6} q9 ${girth * 0.6} 0 ${girth * 1.2}`, colour),
  marks, circle(30, 76, 5.5, '#FFFFFF'), circle(29, 76, 3.2, '#2E2640'),
];

export const fillet = (colour, lines) => [
  solid('M14 94 L50 52 Q104 44 146 66 V88 L112 126 Q60 108 14 114Z', darker(colour, 0.14)),
  solid('M14 92 L50 50 Q104 42 146 64 L112 106 Q60 88 14 92Z', colour, 3),
  row(4, 56, 21, (x, n) => stroke(`M${x} ${54 + n * n} q-2 22 -24 ${34 + n}`, lines, 4)),
];

const fish = [
  put(fishOf('#9DB4D1', 17, dots([[62, 76], [76, 76], [90, 77]], 2.5, tone.navy)), 80, 80, 0.92, -28),
  put(fishOf(tone.teal, 25, row(5, 56, 11, (x) => stroke(`M${x} 63 l5 6 l-4 7`, '#14566B', 3.5))), 80, 80, 1.05, -20),
  put(
    fishOf(tone.coral, 44, [60, 76].map((y) => groove(`M58 ${y} q7 9 14 0 q7 9 14 0 q7 9 14 0`, tone.coral))), 80, 84,
    1.02,
  ),
  fillet('#FF8552', '#FFE0C9'),
  [
    oval(80, 122, 72, 23, tone.ice), heap(['🧊', 28, 124, 40], ['🧊', 132, 124, 40]),
    put(
      fishOf('#3562B8', 38, [
        row(3, 98, 8, (x, n) => circle(x, 56 + n * 7, 3.5, tone.yellow)),
        solid('M56 84 l30 4 l-24 12Z', tone.yellow, 1.5),
      ]),
      80, 76, 1.04, -8,
    ),
    lemonSlice(84, 130),
  ],
];

export const scallop = [
  box(54, 112, 52, 22, 6, '#F59A78'),
  solid('M80 128 L22 76 Q18 54 38 52 Q42 32 62 36 Q80 20 98 36 Q118 32 122 52 Q142 54 138 76Z', '#FFB08F'),
  groove('M80 122 L40 56 M80 122 L63 40 M80 122 L97 40 M80 122 L120 56', '#FF9470', 3),
];

const seafood = [put(scallop, 80, 82, 0.92), whole('🦐', 134), whole('🦑'), whole('🦀', 150), whole('🦞', 154)];

export default { 2: dairy, 3: fruit, 5: vegetables, 6: honey, 7: eggs, 17: meat, 18: dough, 20: fish, 21: seafood };
