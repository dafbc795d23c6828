// The makers that stand out of doors or down the street.
import {
  ball, balls, box, dots, groove, mirrored, oval, put, rod, row, shine, solid, tone, turned, twinkle,
} from '../../kit/clay.mjs';
import { awning, cartwheel, crate, feet, flowerpot, heap, jar, pane, waves, wheel, whole } from '../../kit/props.mjs';
import { circle, darker, ellipse, emoji, path, stroke } from '../../kit/svg.mjs';
import { egg, ham, sausage, wheat } from './fresh.mjs';
import { shopFront } from './kitchen.mjs';
import { scoop } from './treats.mjs';

const harvest = [
  heap(['🌽', 50, 54, 66, -40], ['🥬', 106, 54, 64], ['🥕', 120, 76, 50], ['🍅', 44, 80, 46]), egg(82, 76, 0.42),
];
const posts = (top) => mirrored(box(20, top, 9, 144 - top, 4, tone.bark));

const barn = [
  solid('M26 142 V72 L44 38 L80 20 L116 38 L134 72 V142Z', tone.red),
  rod('M18 78 L40 34 L80 14 L120 34 L142 78', tone.white, 10),
  box(52, 86, 56, 58, 3, darker(tone.red, 0.25)),
  stroke('M54 88 H106 V141 H54Z M54 88 L106 141 M106 88 L54 141', '#FFFFFF', 4.5),
  ball(80, 56, 15, tone.white), circle(80, 56, 10, tone.gold),
];

const farm = [
  turned(
    -10, box(42, 28, 76, 106, 7, tone.cream), box(42, 28, 76, 20, 6, tone.green), circle(80, 88, 28, '#D8F0B4'),
    emoji('🥕', 80, 88, 48),
  ),
  whole('🌱', 126),
  [
    heap(['🌱', 42, 72, 62], ['🌱', 118, 72, 62], ['🌱', 80, 62, 78]), solid('M20 100 H140 L130 138 H30Z', tone.copper),
    box(13, 90, 134, 16, 7, tone.copper),
  ],
  crate(harvest),
  [
    rod('M100 104 L112 140 M36 126 L110 96 L152 76', tone.bark, 8), put(harvest, 72, 62, 0.86),
    solid('M12 72 H130 L108 114 H44Z', tone.green), box(8, 67, 126, 11, 5, tone.lime),
    wheel(38, 126, 20, tone.iron, tone.yellow),
  ],
  [
    rod('M120 100 L154 88 M126 106 V140', tone.bark, 7), put(harvest, 74, 62, 0.94),
    put(crate(null, tone.straw), 74, 64, 0.96), cartwheel(62, 121, 24),
  ],
  [
    posts(30), put(harvest, 80, 92, 0.76), box(14, 102, 132, 42, 6, tone.wood), groove('M18 123 H142', tone.wood),
    box(9, 98, 142, 11, 5, tone.straw), awning(7, 12, 146, 28, tone.green),
  ],
  [
    put([harvest, emoji('🍯', 80, 30, 56)], 52, 66, 0.78),
    solid('M94 46 H124 L138 80 Q152 84 152 98 V120 H94Z', tone.blue), path('M102 55 H119 L129 80 H102Z', tone.ice),
    box(7, 74, 88, 30, 4, tone.wood), groove('M10 89 H92', tone.wood), box(7, 102, 146, 22, 7, tone.blue),
    ball(147, 96, 5, tone.yellow), wheel(40, 126, 19), wheel(120, 126, 19),
  ],
  [barn, heap(['🌽', 22, 122, 48, -40], ['🐔', 134, 124, 44])],
  [
    box(108, 36, 42, 106, 6, tone.steel), solid('M108 40 C108 4 150 4 150 40Z', tone.gold),
    groove('M110 64 h38 M110 90 h38', tone.steel), put(barn, 64, 86, 0.88),
    box(5, 134, 150, 13, 6, tone.lime), heap(['👑', 64, 20, 42], ['🐄', 124, 120, 56], ['🌻', 20, 118, 46]),
    twinkle(16, 34, 9),
  ],
];

const deli = [
  [
    solid('M40 40 l10 -8 l10 8 l10 -8 l10 8 l10 -8 l10 8 l10 -8 l10 8 L124 140 H36Z', '#DDAA6A'),
    circle(80, 94, 26, tone.cream), put(sausage, 80, 92, 0.32),
  ],
  [
    turned(
      -20, box(108, 68, 44, 24, 12, tone.wood), box(12, 42, 108, 78, 16, tone.wood), circle(140, 80, 5, tone.cocoa),
    ),
    emoji('🔪', 68, 84, 90),
  ],
  [
    put(sausage, 80, 26, 0.52), box(72, 52, 16, 20, 2, tone.slate),
    solid('M28 40 H132 Q122 58 80 58 Q38 58 28 40Z', tone.steel, 3), solid('M50 70 H110 L126 142 H34Z', tone.red, 5),
    ball(80, 106, 26, tone.white), stroke('M80 108 l12 -14', tone.iron, 4),
    dots([[62, 104], [68, 92], [80, 87], [98, 104]], 2, tone.slate),
  ],
  [
    box(22, 14, 116, 130, 9, tone.wood), box(31, 23, 98, 112, 4, tone.bark), put(ham('#C9553C'), 58, 50, 0.4),
    put(wheat, 56, 109, 0.36), heap(['🥓', 106, 52, 46], ['🥩', 104, 110, 48]),
    box(16, 74, 128, 10, 4, tone.straw), box(16, 134, 128, 12, 4, tone.straw),
  ],
  [
    feet(28, 132), solid('M28 40 H132 Q148 56 148 100 H12 Q12 56 28 40Z', tone.ice),
    heap(['🥩', 40, 80, 48], ['🍗', 120, 78, 48]), put(ham('#C9553C'), 80, 76, 0.4), shine('M120 50 l12 14'),
    box(22, 32, 116, 11, 5, tone.steel), box(8, 98, 144, 42, 8, tone.red),
    row(6, 22, 21, (x) => box(x, 108, 11, 22, 4, tone.white)),
  ],
  [
    shopFront('#C96A4A', tone.green, ['🥩', '🍗']), box(10, 38, 140, 13, 6, tone.cream), ball(80, 32, 27, tone.gold),
    put(ham('#C9553C'), 80, 32, 0.3), twinkle(140, 20),
  ],
];

const hull = (colour) => [
  solid('M10 92 Q80 106 152 86 Q144 124 122 136 H38 Q16 122 10 92Z', colour),
  stroke('M11 93 Q80 107 151 87', tone.white, 7),
];

const boats = [
  [
    rod('M96 42 V102 C96 142 44 142 44 102 V86 L58 100', tone.slate, 10),
    circle(96, 30, 11, 'none', { stroke: tone.slate, strokeWidth: 7 }),
  ],
  turned(
    22, rod('M80 14 V146', tone.yellow, 8), ball(80, 86, 40, tone.white), solid('M42 84 a38 38 0 0 1 76 0Z', tone.red),
  ),
  whole('🎣'),
  [
    heap(['🐟', 56, 72, 64, 50], ['🦐', 104, 76, 50]), hull(tone.wood), groove('M22 114 Q80 124 140 110', tone.wood),
    waves(), rod('M124 56 L84 122', tone.straw, 6), rod('M88 116 L76 136', tone.straw, 14),
  ],
  [
    rod('M76 100 V10', tone.bark, 6), solid('M84 16 Q128 46 136 84 H84Z', tone.white),
    solid('M68 28 Q38 54 24 86 H68Z', tone.coral), emoji('🐟', 104, 66, 34),
    hull(tone.teal), waves(),
  ],
  [
    rod('M96 96 V20 L142 34 V44', tone.iron, 5), heap(['🐟', 128, 66, 36, 60], ['🦀', 140, 72, 30]),
    stroke('M142 42 L114 66 Q134 102 153 70Z M126 56 L146 80 M148 56 L122 78', tone.straw, 2.5),
    box(40, 18, 20, 30, 4, tone.yellow), box(24, 48, 64, 54, 7, tone.white), box(18, 42, 76, 11, 5, tone.navy),
    pane(32, 60, 22, 20), pane(59, 60, 22, 20),
    hull(tone.red), emoji('🛟', 56, 114, 30), dots([[96, 114], [116, 111]], 5, tone.ice), waves(), twinkle(16, 22, 8),
  ],
];

const GLASS = '#BDEFE6';
const glazing = (d) => stroke(d, '#FFFFFF', 4.5);

const greenhouses = [
  turned(
    42, box(70, 96, 20, 54, 10, tone.green), rod('M80 70 V98', tone.slate, 7),
    solid('M80 10 Q112 42 106 78 H54 Q48 42 80 10Z', tone.steel), groove('M80 40 V76', tone.steel, 4),
  ),
  [
    put(flowerpot(), 58, 58, 1.3), put(flowerpot(), 58, 34, 1.3),
    put(flowerpot(emoji('🌱', 80, 84, 56), tone.sky), 118, 90, 0.86),
  ],
  [
    rod('M116 72 C158 62 156 126 118 122', tone.teal, 9), rod('M56 118 L24 66', tone.teal, 13),
    put(oval(80, 80, 19, 9, tone.gold), 22, 60, 1, -34),
    box(48, 56, 76, 86, 15, tone.teal), ellipse(86, 62, 31, 8, '#17706F'), emoji('🌸', 86, 104, 40),
  ],
  [
    solid('M18 104 V74 L142 46 V104Z', GLASS), heap(['🌱', 48, 90, 46], ['🌼', 110, 80, 54]),
    glazing('M18 104 V74 L142 46 V104 M80 60 V104'), box(11, 102, 138, 40, 6, tone.wood),
    groove('M15 122 H145', tone.wood),
  ],
  [
    solid('M18 134 V68 L80 18 L142 68 V134Z', GLASS), heap(['🌼', 38, 106, 48], ['🌷', 122, 106, 48], ['🌴', 80, 92, 72]),
    glazing('M18 134 V68 H142 V134 M56 38 V134 M104 38 V134'),
    rod('M12 72 L80 16 L148 72', tone.green, 9), box(11, 128, 138, 17, 5, tone.brick),
  ],
  [
    mirrored([solid('M8 134 V96 Q10 68 46 68 V134Z', GLASS), glazing('M8 134 V96 Q10 68 46 68 M8 98 H46')]),
    solid('M42 134 V62 C42 14 118 14 118 62 V134Z', GLASS),
    heap(['🌴', 80, 88, 84], ['🌺', 26, 114, 32], ['🌸', 134, 114, 32]),
    stroke('M42 134 V62 C42 14 118 14 118 62 V134 M42 62 H118 M64 62 Q66 36 80 26 Q94 36 96 62', tone.gold, 5),
    box(4, 130, 152, 15, 6, tone.white), emoji('👑', 80, 17, 32), twinkle(18, 42, 9), twinkle(142, 36, 9),
  ],
];

const frond = (x, y, scale, turn) =>
  put([solid('M80 80 Q52 36 80 2 Q108 36 80 80Z', tone.green, 3), groove('M80 74 V18', tone.green)], x, y, scale, turn);
const fronds = (x, y, scale, turns) => turns.map((turn) => frond(x, y, scale, turn));
const palm = [
  rod('M76 138 Q68 96 80 56', tone.wood, 15), groove('M67 122 h14 M66 104 h14 M68 86 h14', tone.wood),
  fronds(80, 54, 0.8, [-108, 108, -64, 64]), fronds(80, 54, 0.62, [-22, 22]),
];
const coconutPalm = [palm, balls([[66, 66], [94, 66], [80, 76]], 12, tone.bark)];
const sand = oval(80, 135, 52, 13, '#F7D78C');

const palms = [
  [
    fronds(80, 84, 0.84, [-30, 26]), oval(80, 108, 42, 33, tone.bark),
    dots([[66, 104], [82, 98], [80, 114]], 4.5, tone.cocoa),
  ],
  flowerpot(fronds(80, 104, 0.95, [-48, 48, 0])),
  [put(palm, 82, 70, 0.8), put(flowerpot(null, tone.blue), 80, 80, 1)],
  [sand, coconutPalm, emoji('🥥', 116, 124, 44)],
  [
    waves(), oval(80, 128, 62, 14, '#F7D78C'), put(coconutPalm, 110, 82, 0.66, 12), put(coconutPalm, 60, 72, 0.82, -8),
    emoji('🍹', 86, 114, 48), twinkle(140, 22),
  ],
];

const vanillaFlower = [
  row(5, 0, 72, (turn) => turned(turn, solid('M80 80 Q48 48 80 20 Q112 48 80 80Z', '#FFF8E0', 3))),
  ball(80, 80, 15, tone.gold), circle(80, 80, 6, tone.orange),
];
const scoops = (y, scale) => [
  scoop(80, y - 10, scale, tone.cream), scoop(80 - 62 * scale, y, scale, tone.pink),
  scoop(80 + 62 * scale, y, scale, tone.bark),
];

const vanilla = [
  put(vanillaFlower, 80, 82, 0.95),
  [
    rod('M22 126 Q80 104 128 22 M30 138 Q96 118 144 50 M16 110 Q66 86 100 20', tone.cocoa, 10),
    put(vanillaFlower, 62, 100, 0.62),
  ],
  [jar(['#FFF6D6', '#FFE29A'], tone.bark), circle(80, 98, 28, tone.sky), put(vanillaFlower, 80, 99, 0.42)],
  [
    scoops(54, 0.54), solid('M24 78 H136 L124 144 H36Z', tone.sky, 5), box(16, 68, 128, 16, 8, tone.white),
    circle(80, 113, 22, '#FFFFFF'), emoji('🍦', 80, 113, 36),
  ],
  [
    mirrored(box(28, 30, 6, 62, 3, tone.steel)), scoops(76, 0.38), box(18, 88, 124, 44, 10, tone.mint),
    box(13, 84, 134, 10, 5, tone.white), emoji('🍦', 80, 112, 34),
    wheel(42, 132, 16, tone.berry, tone.white), wheel(118, 132, 16, tone.berry, tone.white),
    awning(11, 10, 138, 24, tone.pink),
  ],
];

export default { 4: farm, 16: deli, 19: boats, 28: greenhouses, 29: palms, 31: vanilla };
