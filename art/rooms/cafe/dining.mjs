// The café's counters, tables and seats.
import { rect, stroke } from '../../kit/svg.mjs';
import { ball, box, cutout, cylinder, onFront, picture, prop, rod, roundShadow, shadow, translucent } from '../../kit/iso.mjs';
import { bySkin } from '../styles.mjs';
import { crack, dots, outlines, plain, tape } from '../surfaces.mjs';
import { COUNTER_HEIGHT as TOP, counter } from '../common/cabinets.mjs';
import { carton, cobweb, dish, nailedBoard } from '../common/clutter.mjs';
import { TABLE_HEIGHT, brokenStool, footRing, legs, pedestal, roundTop, sofa, tableSet } from '../common/seating.mjs';
import { rings } from '../common/shell.mjs';

export const servingCounter = (style) => [
  counter(style, 330, 74),
  style.shabby
    ? [
        onFront(0, 75, 0, 330, 80, nailedBoard(90, 40, 120, -12), nailedBoard(250, 36, 90, 16)),
        cobweb(150, 75, 82, 44),
        carton(24, 12, TOP, 50),
        carton(32, 18, TOP + 38, 34),
        prop('📰', 170, 40, TOP, 40),
        carton(250, 16, TOP, 42),
      ]
    : [
        style.skin > 1 &&
          rod(
            [
              [14, 86, 18],
              [316, 86, 18],
            ],
            6,
            style.metal,
          ),
        box(22, 14, TOP, 52, 44, 16, style.metal, { radius: 6, top: [plain(style.pale), dots(style.pale, style.main, 11)] }),
        box(24, 12, TOP + 16, 48, 14, 22, style.second, { front: rect(7, 5, 34, 11, 3, '#EFFFF4') }),
        dish(bySkin(style, '', '🥧', '🍔', '🥐'), 136, 38, TOP, 50),
        prop(bySkin(style, '', '☕', '🥤', '🍾'), 200, 36, TOP, 38),
        dish(bySkin(style, '', '🥨', '🍟', '🍮'), 252, 40, TOP, 38),
        prop('🛎️', 304, 40, TOP, 30),
      ],
];

export const diningTable = (style, second) =>
  tableSet(
    style,
    bySkin(
      style,
      [legs(24, 60, style.wood, 8, 7), roundTop(48, style.wood, style.worktop)],
      [
        legs(24, 50, style.wood, 8, 7),
        cylinder(0, 0, TABLE_HEIGHT - 24, 54, 24, style.pale, { upper: 50, ribs: style.main, top: style.cloth }),
      ],
      [
        pedestal(60, 28, style.metal),
        roundTop(50, style.metal, rings([style.second, style.pale, style.pale, style.pale], 11), 12),
      ],
      [legs(5, 60, style.metal, 20, 5), ball(0, 0, 36, 10, style.metal), roundTop(50, style.metal, style.worktop, 6)],
    ),
    second
      ? bySkin(style, [], ['🍝', '🌷'], ['🌭', '🍨'], ['🍰', '🫖'])
      : bySkin(style, [], ['🥞', '☕'], ['🍕', '🥤'], ['🥗', '🌹']),
  );

export const barStool = (style) => [
  roundShadow(2, 2, 32),
  bySkin(
    style,
    brokenStool(style),
    [
      legs(10, 56, style.wood, 6),
      cylinder(0, 0, 52, 21, 6, style.wood),
      cylinder(0, 0, 58, 20, 7, style.second, { top: dots(style.second, '#FFFFFF', 12) }),
    ],
    [
      pedestal(54, 17, style.metal),
      footRing(24, 17, '#9FB0C0'),
      cylinder(0, 0, 50, 22, 7, style.metal),
      cylinder(0, 0, 57, 22, 10, style.main, { upper: 20 }),
    ],
    [
      legs(10, 56, style.metal, 6, 4),
      footRing(22, 22, style.metal),
      cylinder(0, 0, 54, 21, 10, style.second),
      cutout(
        -18,
        17,
        62,
        36,
        30,
        4,
        outlines.arch(36, 30),
        style.second,
        style.cloth,
        stroke(outlines.arch(36, 30), style.metal, 5),
      ),
    ],
  ),
];

export const booth = (style) => sofa(style, 270);

export const boothTable = (style) => [
  roundShadow(0, 0, 52),
  pedestal(58, 20, style.skin > 1 ? style.metal : style.wood),
  box(-52, -28, 56, 104, 56, 8, style.wood, { radius: style.radius, top: style.worktop }),
  style.shabby
    ? carton(-20, -18, 64, 36)
    : [dish(bySkin(style, '', '🧇', '🍩', '🧁'), -22, 0, 64, 38), prop('☕', 26, 0, 64, 30)],
];

export function cakeDisplay(style) {
  const [length, depth, base, glass] = [120, 72, 58, 74];
  const cakes = bySkin(style, [], ['🥧', '🧁', '🍰', '🍪'], ['🍩', '🍨', '🍩', '🧁'], ['🍮', '🍰', '🍫', '🧁']);
  const tint = box(2, 2, base, length - 4, depth - 4, glass, style.shabby ? '#A9AE9E' : '#CDEFFF', { radius: style.radius });
  return [
    shadow(0, 0, length, depth),
    box(0, 0, 0, length, depth, base, style.main, {
      radius: style.radius,
      lid: style.pale,
      front: style.cladding,
      side: style.cladding,
    }),
    cakes.slice(0, 2).map((cake, n) => dish(cake, 34 + n * 54, 46, base, 38)),
    box(8, 6, base + 40, length - 16, 36, 3, style.pale),
    cakes.slice(2).map((cake, n) => picture(cake, 36 + n * 48, 26, base + 56, 32)),
    translucent(0.38, tint),
    [
      [5, depth - 5],
      [length - 5, depth - 5],
      [length - 5, 5],
    ].map(
      ([x, y]) =>
        style.skin !== 2 &&
        rod(
          [
            [x, y, base],
            [x, y, base + glass],
          ],
          4,
          style.metal,
        ),
    ),
    onFront(
      0,
      depth,
      base,
      length,
      glass,
      stroke('M20 56l22 -40m-6 44l10 -18', '#FFFFFF', 4, { opacity: 0.6 }),
      style.shabby && [crack(60, 4, 1.5), tape(84, 40)],
    ),
    bySkin(
      style,
      cobweb(6, depth, base + glass, 44),
      dish('🎂', 60, 34, base + glass, 54),
      [
        rod(
          [
            [60, 36, base + glass],
            [60, 36, base + glass + 16],
          ],
          5,
          style.metal,
        ),
        picture('🍦', 60, 36, base + glass + 40, 58),
      ],
      [cylinder(60, 34, base + glass, 8, 12, style.metal, { upper: 4 }), dish('🎂', 60, 34, base + glass + 12, 58)],
    ),
  ];
}
