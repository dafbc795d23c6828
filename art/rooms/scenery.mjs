// The sprites that the land around the restaurants is made of.
import { at, circle, darker, ellipse, lighter, linear, path, radial, rect, stroke } from '../kit/svg.mjs';
import { ball, box, cylinder, facing, glow, moved, onTop, picture, prop, range, rod, roundShadow, shadow } from '../kit/iso.mjs';
import { spriteOf } from './restaurant.mjs';
import { bands, tiles } from './surfaces.mjs';
import { foliage, sagging, spray } from './common/clutter.mjs';
import { canopy } from './common/garden.mjs';

export const GRASS = '#9AD46A';
export const SNOW = '#EAF3FA';
const SAND = '#F8E3B0';
const SEA = '#4FC3E4';
/** The length of one stretch of road or shore, and the side of one patch of sand or sea. */
export const STRETCH = 600;
export const ROAD_WIDTH = 340;
const BULBS = ['#FF5A5A', '#FFD93C', '#5AC8FF', '#7CE06A'];

const tree = (colour, fruit) => [
  roundShadow(14, 6, 92),
  cylinder(0, 0, 0, 16, 110, '#9A6840', { upper: 10 }),
  foliage(-30, 30, 150, 62, darker(colour, 0.06), fruit),
  foliage(30, -30, 156, 64, darker(colour, 0.1), fruit),
  foliage(0, 0, 206, 84, colour, fruit),
];

const fir = (colour, snow) => [
  roundShadow(10, 4, 70),
  cylinder(0, 0, 0, 11, 50, '#8A5A38'),
  range(4, (n) => [
    cylinder(0, 0, 48 + n * 50, 66 - n * 14, 86, lighter(colour, n * 0.05), { upper: n === 3 ? 1 : 14 - n * 3, lid: colour }),
    snow && cylinder(0, 0, 78 + n * 50, 48 - n * 10.4, 57, '#FFFFFF', { upper: n === 3 ? 1 : 14 - n * 3 }),
  ]),
];

const bush = (colour, blossom) => [
  roundShadow(6, 4, 58),
  foliage(-16, 16, 26, 34, colour, blossom),
  foliage(12, -12, 34, 44, colour, blossom),
];

/** A palm about `height` tall. */
export function palm(height, colour = '#3FB56A', length = 130) {
  const lean = (t) => [26 * t * t, -14 * t * t, height * t];
  const frond = (turn, n) =>
    at(
      0,
      0,
      { flip: turn < 0 },
      at(
        0,
        0,
        { turn: Math.abs(turn) - 90, scale: length / 130 },
        path(
          'M0 0C30 -40 96 -38 130 18L108 4L104 14L86 -3L80 9L62 -7L54 6L38 -6L28 5Z',
          linear([lighter(colour, 0.25), darker(colour, n % 2 ? 0.2 : 0.05)]),
        ),
        stroke('M2 -2C36 -28 90 -26 126 14', lighter(colour, 0.4), 1.6),
      ),
    );
  return [
    range(9, (n) =>
      cylinder(...lean(n / 9), height / 34 + 3 - n * 0.35, height / 9 + 1, n % 2 ? '#B98552' : '#C8965E', {
        upper: height / 34 + 5 - n * 0.35,
      }),
    ),
    facing(
      ...lean(1),
      [-length * 1.03, -length, length * 1.03, length * 0.75],
      [25, -30, 60, -65, 95, -98, 122, -124].map(frond),
    ),
    moved(
      ...lean(1),
      [
        [-6, 8],
        [8, -2],
        [8, 10],
      ].map(([x, y]) => ball(x, y, -6, length / 13, '#8A5A38')),
    ),
  ];
}

const patch = (colour, opacity) =>
  facing(
    0,
    0,
    0,
    [-300, -170, 300, 170],
    ellipse(
      0,
      0,
      300,
      170,
      radial([
        [0.3, colour, opacity],
        [1, colour, 0],
      ]),
    ),
  );

const tufts = (colour, petals) =>
  range(5, (n) =>
    moved(
      Math.cos(n * 2.4) * (20 + n * 12),
      Math.sin(n * 2.4) * (20 + n * 12),
      0,
      spray(0, 0, 0, { length: 22, width: 5, spread: 40, count: 4, colour }),
      petals &&
        facing(
          0,
          0,
          22,
          [-10, -10, 10, 10],
          range(5, (k) => circle(5.5 * Math.sin(k * 1.257), 5 * Math.cos(k * 1.257), 4, petals[n % petals.length])),
          circle(0, 0, 3, '#FFC93C'),
        ),
    ),
  );

function road(tarmac, kerb) {
  const pavement = (x) =>
    at(
      x,
      0,
      {},
      range(STRETCH / 60 + 0.05, (n) => rect(0, n * 60, 60, 60, 0, kerb, { stroke: darker(kerb, 0.12), strokeWidth: 2 })),
    );
  return onTop(0, 0, 0, ROAD_WIDTH, STRETCH + 4, (w, d) => [
    rect(0, 0, w, d, 0, tarmac),
    rect(60, 0, 8, d, 0, darker(tarmac, 0.15)),
    pavement(0),
    pavement(w - 60),
    range(4, (n) => rect(w / 2 - 4, 40 + n * 150, 8, 70, 4, '#FFF9E8')),
  ]);
}

/** A band along x whose near edge waves; stretches of it join end to end. */
const wavyBand = (from, to, swing, colour) =>
  path(`M-3 ${from}V${to}H0q75 ${swing} 150 0t150 0q75 ${swing * 1.6} 150 0t150 0h3V${from}Z`, colour);

const shore = () =>
  onTop(
    -3,
    -160,
    0,
    STRETCH + 6,
    290,
    at(3, 160, {}, [
      wavyBand(0, 96, 26, '#EED39A'),
      wavyBand(-20, 56, 34, '#FFFFFF'),
      wavyBand(-40, 40, 30, '#B5EEF0'),
      wavyBand(-80, -6, -26, '#84DDEA'),
      wavyBand(-90, -56, 26, '#D9F7FA'),
      wavyBand(-120, -62, 28, '#68D0E7'),
      wavyBand(-160, -120, -24, SEA),
    ]),
  );

const fence = () => [
  [24, 48].map((z) =>
    rod(
      [
        [-100, -3, z],
        [100, -3, z],
      ],
      6,
      '#EFE4D0',
    ),
  ),
  range(7, (n) => box(-92 + n * 28.5, 0, 0, 14, 5, 66, '#FFFBF0', { radius: 2 })),
];

const streetLamp = () => [
  roundShadow(2, 2, 26),
  cylinder(0, 0, 0, 12, 30, '#4F6470', { upper: 6 }),
  rod(
    [
      [0, 0, 30],
      [0, 0, 220],
    ],
    7,
    '#4F6470',
  ),
  glow(0, 0, 236, 46),
  cylinder(0, 0, 218, 9, 32, '#FFF0B8', { upper: 15 }),
  cylinder(0, 0, 250, 19, 16, '#4F6470', { upper: 2 }),
];

const bench = () => [
  shadow(-60, -20, 120, 40),
  [-50, 50].map((x) =>
    rod(
      [
        [x, -18, 76],
        [x, -16, 0],
        [x, -16, 30],
        [x, 16, 30],
        [x, 16, 0],
      ],
      5,
      '#4F6470',
    ),
  ),
  [48, 66].map((z) => box(-62, -18, z, 124, 5, 13, '#DDA05C')),
  box(-62, -16, 31, 124, 38, 6, '#DDA05C', { top: bands('#EDBB7A', '#DDA05C', 7) }),
];

const pond = (water) => [
  onTop(
    -150,
    -110,
    0,
    300,
    220,
    ellipse(150, 110, 148, 108, '#D9D2BE'),
    ellipse(150, 110, 134, 94, linear([darker(water, 0.1), lighter(water, 0.4)], 1, 1)),
  ),
  picture('🦆', 10, -10, 16, 54),
  picture('🪷', -50, 44, 8, 42),
  prop('🪨', 110, 70, 0, 52),
  spray(-110, -60, 0, { length: 70, width: 8, spread: 24 }),
];

const christmasTree = () => [
  fir('#2F9A5E'),
  range(16, (n) => ball(...[1, -1].map((side) => side * Math.sin(n * 2.2) * (36 - n * 1.7)), 34 + n * 12.5, 7, BULBS[n % 4])),
  glow(0, 0, 290, 50),
  picture('⭐', 0, 0, 290, 52),
  prop('🎁', 22, 72, 0, 54),
  prop('🎁', 76, 26, 0, 44),
];

const wallLights = () =>
  range(5, (n) => {
    const wire = sagging([n * 176, 4, 312], [(n + 1) * 176, 4, 312], 22, 6);
    return [
      rod(wire, 9, '#2F9A5E'),
      wire.slice(1).map(([x, y, z], k) => [glow(x, y, z - 7, 15, BULBS[k % 4]), ball(x, y, z - 7, 5.5, BULBS[k % 4])]),
    ];
  });

const beachSpot = () => [
  onTop(10, -20, 0, 70, 140, bands('#FFFFFF', '#FF8A7A', 14)),
  roundShadow(10, 10, 80),
  rod(
    [
      [0, 0, 0],
      [0, 0, 190],
    ],
    5,
    '#FFFFFF',
  ),
  canopy(160, 80, ['#FFC93C', '#FFFFFF']),
];

const ripples = () =>
  facing(
    0,
    0,
    0,
    [-130, -50, 130, 50],
    [
      [-120, -30],
      [10, 0],
      [-70, 36],
    ].map(([x, y]) => stroke(`M${x} ${y}q14 10 28 0q14 10 28 0q14 10 28 0`, '#DDF8FF', 4, { opacity: 0.7 })),
  );

const flat = (colour) => onTop(0, 0, 0, STRETCH, STRETCH, rect(0, 0, STRETCH, STRETCH, 0, colour));

/** Each entry is a figure and, for ground that may be coarse, its density. */
const figures = () => ({
  tree: [tree('#5DBB55')],
  apple_tree: [tree('#72C552', '#F0584C')],
  cherry_tree: [tree('#F9B4C8', '#FFFFFF')],
  snowy_tree: [tree('#E3EEF7')],
  fir: [fir('#3FA566')],
  snowy_fir: [fir('#3C8F6A', true)],
  bush: [bush('#58B456')],
  rose_bush: [bush('#4CA85A', '#FF9DB8')],
  snowy_bush: [bush('#E9F2F9', '#E8404F')],
  tufts: [tufts('#74BC50')],
  daisies: [tufts('#62B04C', ['#FFFFFF', '#FFD0DE', '#FFFFFF'])],
  frozen_tufts: [tufts('#C4D8E6')],
  light_grass: [patch('#C2E886', 0.7), 0.25],
  dark_grass: [patch('#74BE5A', 0.55), 0.25],
  light_snow: [patch('#FFFFFF', 0.9), 0.25],
  dark_snow: [patch('#CFE0F0', 0.7), 0.25],
  road: [road('#A9A6B4', '#EFE6D6'), 0.6],
  snowy_road: [road('#C3C8D8', '#FAFCFF'), 0.6],
  road_end: [
    box(-20, -70, -6, ROAD_WIDTH + 40, 90, 6, '#EFE6D6', { radius: 20, top: tiles('#EFE6D6', '#D9CCB6', 47.5, 45, 0) }),
    0.7,
  ],
  sand: [flat(SAND), 0.2],
  sea: [flat(SEA), 0.2],
  dune: [patch('#EBCB8C', 0.5), 0.25],
  deep: [patch('#2FA6DA', 0.3), 0.25],
  sand_edge: [onTop(-3, -90, 0, STRETCH + 6, 190, at(3, 90, {}, wavyBand(-90, 50, 44, SAND))), 0.5],
  shore: [shore(), 0.6],
  ripples: [ripples()],
  palm: [[roundShadow(20, 0, 70), palm(250)]],
  shells: [[prop('🐚', 0, 0, 0, 34), picture('⭐', 50, -30, 0, 26, { turn: 20 })]],
  crab: [prop('🦀', 0, 0, 0, 46)],
  beach_spot: [beachSpot()],
  boat: [[ripples(), picture('⛵', 0, 0, 70, 190)]],
  fence: [fence()],
  street_lamp: [streetLamp()],
  bench: [bench()],
  pond: [pond('#5CC6E8')],
  frozen_pond: [pond('#C9E8F7')],
  christmas_tree: [christmasTree()],
  snowman: [prop('⛄', 0, 0, 0, 170)],
  wall_lights: [wallLights(), 0.8],
});

export const scenerySprites = () =>
  Object.fromEntries(
    Object.entries(figures()).map(([name, [figure, density]]) => [`scenery_${name}`, spriteOf(figure, density)]),
  );
