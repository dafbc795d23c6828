// The café's terrace, garden and gate.
import { ellipse, rect } from '../../kit/svg.mjs';
import { ball, box, cylinder, glow, moved, noise, onTop, picture, range, rod, shadow } from '../../kit/iso.mjs';
import { bySkin } from '../styles.mjs';
import { boards, checks, crack, layered, outlines, planks, tiles, wear } from '../surfaces.mjs';
import { foliage, spray, weeds } from '../common/clutter.mjs';
import { GATE_REACH, archway, bothPosts, canopy, paving, ruinedGate, signboard } from '../common/garden.mjs';
import { diningTable } from './dining.mjs';

const stonework = (style) =>
  bySkin(
    style,
    layered(tiles('#ADA696', '#8A8C66', 70, 70, 0), wear),
    tiles('#EBA57E', '#F8E6CC', 48, 26),
    checks('#FFF6E6', '#F7A5A5', 35),
    tiles('#E9E4EC', '#C3BBD0', 46, 46, 0),
  );

export const terrace = (style) =>
  paving(0, 0, 370, 380, style.pale, style.skin === 1 ? planks('#D9A468', 32, 190) : stonework(style), style.radius);

export const terraceTable = (style) => [
  diningTable(style, true),
  rod(
    [
      [-6, -6, 66],
      [-6, -6, 230],
    ],
    6,
    style.skin > 1 ? style.metal : style.wood,
  ),
  moved(
    -6,
    -6,
    0,
    bySkin(
      style,
      canopy(205, 84, [style.main, style.pale], { panels: 8, hem: 4, missing: [0, 3, 6] }),
      canopy(212, 100, [style.main, style.pale]),
      canopy(212, 112, [style.second, '#FFD65C'], { panels: 6, rise: 40, hem: 5 }),
      [
        canopy(208, 100, [style.second, '#FBD0DA'], { panels: 20, rise: 44, hem: 17 }),
        canopy(252, 46, [style.main], { panels: 10, rise: 36, hem: 9 }),
      ],
    ),
  ),
];

export function gardenPath(style, length = 490) {
  if (style.skin > 0)
    return paving(0, 0, length, 140, bySkin(style, '', '#F8E6CC', style.main, '#C3BBD0'), stonework(style), style.radius);
  const stone = (n) => [
    rect(14 + n * 80, 26 + noise(n) * 34, 56, 58, 14, '#ADA696', { stroke: '#8A8272', strokeWidth: 3 }),
    crack(34 + n * 80, 44 + noise(n) * 20, 0.8),
  ];
  return [
    onTop(0, 0, 0, length, 140, ellipse(length / 2, 70, length / 2, 66, '#A99668', { opacity: 0.75 }), range(6, stone)),
    range(4, (n) => weeds(70 + n * 110, 20 + (n % 2) * 100)),
  ];
}

/** A bed 200 long, centred on its origin. */
export function flowerBed(style) {
  const edging = bySkin(
    style,
    style.cladding,
    boards('#FFFBF0', 14),
    tiles(style.main, '#FFFFFF', 26, 12),
    tiles('#E9E4EC', '#C3BBD0', 40, 24),
  );
  const spots = range(5, (n) => [-76 + n * 38, (n % 2) * 10 - 5]);
  const plant = ([x, y], n) =>
    bySkin(
      style,
      () => (n % 2 ? picture('🥀', x, y, 42, 42) : moved(x, y, 22, weeds(0, 0))),
      () => [
        spray(x, y, 22, { length: 38, width: 12, spread: 70 }),
        picture(n % 2 ? '🌻' : '🌷', x, y, n % 2 ? 58 : 48, n % 2 ? 62 : 48),
      ],
      () => [foliage(x, y, 38, 24), picture(n % 2 ? '🌼' : '🌺', x + 6, y + 6, 56, 34)],
      () => foliage(x, y, n % 2 ? 52 : 42, n % 2 ? 32 : 25, '#45A05A', n % 2 ? '#FF9DB8' : '#FFFFFF'),
    )();
  return [
    shadow(-100, -28, 200, 56),
    box(-100, -28, 0, 200, 56, 24, style.pale, {
      radius: style.radius,
      front: edging,
      side: edging,
      top: rect(6, 6, 188, 44, style.radius, '#7A5238'),
    }),
    spots.map(plant),
  ];
}

export const gate = (style) =>
  bySkin(
    style,
    () => ruinedGate(style),
    () => [
      bothPosts((x) => box(x - 10, -10, 0, 20, 20, 240, '#FFFBF0')),
      rod(archway(236, 62), 16, '#FFFBF0'),
      archway(236, 62, 8).map(([x, y, z]) => foliage(x, y, z, 24, '#5DBB55', '#FF8A9A')),
      [-GATE_REACH, GATE_REACH].map((x) =>
        [30, 110, 176].map((z) => foliage(x + 6, 10, z, z > 50 ? 18 : 32, '#5DBB55', '#FF8A9A')),
      ),
      signboard(250, outlines.oval, style.pale, style.wood, ['🥐', '☕', '🍰']),
    ],
    () => [
      bothPosts((x) => [cylinder(x, 0, 0, 20, 50, style.main, { ribs: style.pale }), cylinder(x, 0, 50, 10, 196, style.metal)]),
      box(-128, -24, 240, 256, 52, 18, style.second, { radius: 24 }),
      range(9, (n) => [glow(-104 + n * 26, 29, 249, 14), ball(-104 + n * 26, 29, 249, 5, '#FFF3A8')]),
      signboard(256, outlines.pill, '#FFD65C', style.main, ['🍟', '🍔', '🥤']),
      picture('⭐', 0, 12, 358, 48),
    ],
    () => [
      rod(archway(226, 76), 8, style.metal),
      rod(archway(226, 44), 5, style.metal),
      bothPosts((x) => [
        box(x - 21, -21, 0, 42, 42, 30, style.pale),
        cylinder(x, 0, 30, 15, 184, style.pale, { ribs: '#DDD3DA' }),
        box(x - 20, -20, 212, 40, 40, 12, style.metal),
        glow(x, 0, 246, 46),
        ball(x, 0, 244, 18, '#FFF3CE'),
      ]),
      signboard(266, outlines.camel, style.main, style.metal, ['🌹', '🧁', '🌹']),
      picture('👑', 0, 12, 366, 44),
    ],
  )();
