// What stands on the sand around the bistro. Each piece is centred on its origin unless it says otherwise.
import { at, circle, ellipse, emoji, rect, stroke } from '../../kit/svg.mjs';
import {
  ball,
  box,
  cutout,
  cylinder,
  dome,
  facing,
  glow,
  mirrored,
  moved,
  onFront,
  onTop,
  picture,
  prop,
  range,
  rod,
  roundShadow,
  shadow,
} from '../../kit/iso.mjs';
import { bySkin } from '../styles.mjs';
import { bamboo, crack, outlines, planks, scales, tape, wear } from '../surfaces.mjs';
import { palm } from '../scenery.mjs';
import { cobweb, foliage, nailedBoard, sagging, spray, weeds } from '../common/clutter.mjs';
import { GATE_REACH, archway, bothPosts, canopy, paving, ruinedGate, signboard } from '../common/garden.mjs';
import { pedestal } from '../common/seating.mjs';
import { rings } from '../common/shell.mjs';
import { STRAW, lifebuoy, thatch } from './seaside.mjs';

const parasol = (style, z, radius) => [
  rod(
    [
      [0, 0, 0],
      [0, 0, z + 20],
    ],
    5,
    style.skin === 2 ? style.wood : style.metal,
  ),
  bySkin(
    style,
    () => canopy(z, radius * 0.85, [style.main, style.pale], { panels: 8, hem: 4, missing: [1, 4, 7] }),
    () => canopy(z, radius, [style.main, style.pale], { rise: 42 }),
    () => [
      canopy(z, radius, [STRAW, '#D9AC50'], { panels: 30, hem: 18 }),
      canopy(z + 30, radius * 0.55, ['#F2D488', STRAW], { panels: 20, rise: 44, hem: 14 }),
    ],
    () => canopy(z, radius, [style.main, '#C9B6F7', style.second, style.pale], { panels: 8, rise: 56, hem: 20 }),
  )(),
];

export function iceCreamCart(style) {
  const wheel = (x) =>
    onFront(
      x - 28,
      34,
      0,
      56,
      56,
      range(4, (n) => at(28, 28, { turn: n * 45 }, stroke('M-24 0H24', style.metal, 3))),
      circle(28, 28, 25, 'none', { stroke: style.skin === 1 ? style.second : style.wood, strokeWidth: 7 }),
      circle(28, 28, 6, style.main),
    );
  const tub = (flavour, n) => [cylinder(-40 + n * 32, 10, 100, 13, 4, style.metal), dome(-40 + n * 32, 10, 104, 11, 17, flavour)];
  return [
    shadow(-66, -32, 132, 64),
    rod(
      [
        [-60, 0, 84],
        [-96, 0, 96],
      ],
      6,
      style.metal,
    ),
    rod(
      [
        [54, 22, 30],
        [54, 22, 2],
      ],
      6,
      style.metal,
    ),
    box(-64, -32, 26, 128, 64, 66, style.main, {
      radius: style.radius,
      side: style.cladding,
      front: [style.cladding, !style.shabby && [circle(92, 32, 24, style.pale), emoji('🍦', 92, 32, 40)]],
    }),
    box(-68, -35, 92, 136, 70, 8, style.pale, { radius: style.radius }),
    moved(0, -18, 100, parasol(style, 106, 78)),
    style.shabby
      ? [
          moved(0, 30, -4, onTop(-20, 0, 0, 56, 56, circle(28, 28, 24, 'none', { stroke: style.wood, strokeWidth: 7 }))),
          cobweb(-60, 33, 90, 44),
        ]
      : [wheel(-26), ['#FFB0C8', '#FFF0B8', '#8A5A38'].map(tub), prop('🍨', 52, 6, 100, 34)],
  ];
}

export function lounger(style) {
  const frame = style.skin === 1 ? style.pale : style.wood;
  const outline = style.crest(62, 70);
  return [
    shadow(-32, -70, 64, 150),
    [
      [-26, 68],
      [26, 68],
      [26, -50],
    ].map(([x, y]) =>
      rod(
        [
          [x, y, 2],
          [x, y, 20],
        ],
        7,
        frame,
      ),
    ),
    cutout(
      -31,
      -72,
      20,
      62,
      70,
      9,
      outline,
      style.main,
      style.skin === 2 ? style.cloth : style.upholstery,
      stroke(outline, frame, 7),
    ),
    box(-32, -62, 18, 64, 140, 7, frame, { radius: style.radius }),
    box(-28, -60, 25, 56, 134, 6, style.main, {
      radius: style.radius,
      top: style.shabby ? [wear, tape(26, 80), ellipse(30, 40, 16, 11, '#5E4E3E')] : style.cloth,
    }),
    !style.shabby && box(-18, -56, 32, 36, 18, 6, style.second, { radius: 9, puff: 6 }),
  ];
}

export const beachParasol = (style) => [
  roundShadow(8, 8, 70),
  parasol(style, 190, 92),
  style.shabby ? weeds(10, 20) : prop(bySkin(style, '', '🏐', '🥥', '🍹'), 6, 34, 0, 38),
];

/** From its back left corner, running along y. */
export function boardwalk(style, length = 520) {
  const WIDTH = 170;
  const loose = range(
    length / 56 - 1,
    (n) => n % 4 !== 2 && nailedBoard(WIDTH / 2 + (n % 3) * 6 - 6, 30 + n * 56, 140, ((n * 37) % 26) - 13),
  );
  if (style.shabby) return [onTop(0, 0, 0, WIDTH, length, loose), weeds(10, 150), weeds(150, 330)];
  const decking = bySkin(
    style,
    null,
    planks('#D9A96C', 26, 400),
    (w, d) => at(w, 0, { turn: 90 }, bamboo('#C99A4E', 20)(d, w)),
    scales('#FBD0DE', '#C9F3F0', 42),
  );
  const edge = bySkin(style, '', style.main, style.wood, style.metal);
  return paving(
    0,
    0,
    WIDTH,
    length,
    edge,
    [decking, (w, d) => rect(0, 0, w, d, style.radius, 'none', { stroke: edge, strokeWidth: 14 })],
    style.radius,
  );
}

export const walkwayPost = (style) => [
  roundShadow(2, 2, 20),
  bySkin(
    style,
    rod(
      [
        [0, 0, 2],
        [8, -6, 44],
      ],
      13,
      style.wood,
    ),
    [
      cylinder(0, 0, 0, 11, 56, style.wood),
      [26, 32, 38].map((z) =>
        rod(
          [
            [-9, 9, z + 3],
            [8, 8, z + 6],
            [9, -9, z + 3],
          ],
          5,
          style.pale,
        ),
      ),
    ],
    [
      rod(
        [
          [0, 0, 2],
          [0, 0, 74],
        ],
        7,
        style.metal,
      ),
      cylinder(0, 0, 70, 6, 18, style.wood, { upper: 11 }),
      glow(0, 0, 102, 34),
      picture('🔥', 0, 0, 102, 32),
    ],
    [pedestal(44, 12, style.metal), glow(0, 0, 54, 34), ball(0, 0, 54, 14, '#FFF1F8')],
  ),
];

export function fountain(style) {
  const stone = bySkin(style, '#B3AC9C', '#F6F1E8', '#8A8392', '#FBD0DE');
  const water = style.shabby
    ? [(w, d) => circle(w / 2, d / 2, w / 2 - 12, '#8A8A66'), wear]
    : (w, d) => at(11, 11, {}, rings(['#5CCBEA', '#7ADAF0'], 13)(w - 22, d - 22));
  const bowl = (z, radius) =>
    cylinder(0, 0, z, radius * 0.35, 20, stone, { upper: radius, top: water, ribs: style.skin === 3 && style.pale });
  const jets = (z, reach, drop) =>
    facing(
      0,
      0,
      z,
      [-reach - 4, -40, reach + 4, drop + 16],
      [-1, -0.5, 0.5, 1].map((side) =>
        stroke(`M0 0Q${side * reach * 0.8} -56 ${side * reach} ${drop + (1 - Math.abs(side)) * 24}`, '#DDF8FF', 4.5, {
          opacity: 0.85,
        }),
      ),
    );
  const basin =
    style.skin === 1
      ? box(-84, -84, 0, 168, 168, 30, stone, {
          radius: 34,
          front: style.cladding,
          side: style.cladding,
          top: rect(13, 13, 142, 142, 26, '#5CCBEA'),
        })
      : cylinder(0, 0, 0, 92, 30, stone, { top: water, ribs: bySkin(style, '#9A9384', '', '#6A6472', style.second) });
  return [
    roundShadow(6, 6, 116),
    basin,
    bySkin(
      style,
      () => [
        cylinder(0, 0, 30, 15, 54, stone),
        facing(0, 0, 80, [0, 0, 0, 0], crack(-4, 0)),
        picture('🪨', 30, -20, 44, 44),
        picture('🍂', -10, 44, 36, 32),
        weeds(84, 50),
      ],
      () => [cylinder(0, 0, 30, 14, 50, stone), bowl(72, 50), jets(150, 78, 104), picture('🐳', 0, 0, 128, 84)],
      () => [
        spray(-10, -10, 50, { length: 120, width: 24, spread: 62 }),
        picture('🗿', 0, 0, 92, 140),
        picture('🪷', 54, 6, 38, 36),
        picture('🌺', 0, 56, 38, 32),
      ],
      () => [
        cylinder(0, 0, 30, 12, 44, style.metal),
        bowl(66, 56),
        cylinder(0, 0, 86, 8, 34, style.metal),
        bowl(114, 34),
        jets(160, 84, 112),
        picture('🐬', 0, 0, 170, 76),
      ],
    )(),
  ];
}

const bunting = (colours) =>
  sagging([-GATE_REACH, 6, 236], [GATE_REACH, 6, 236], 22, 8)
    .slice(1, -1)
    .map(([x, y, z], n) =>
      onFront(
        x - 11,
        y,
        z - 24,
        22,
        24,
        stroke('M0 0H22L11 22Z', colours[n % colours.length], 2, { fill: colours[n % colours.length] }),
      ),
    );

export const entranceArch = (style) =>
  bySkin(
    style,
    () => ruinedGate(style),
    () => [
      bothPosts((x) => [
        range(6, (n) => cylinder(x, 0, n * 40, 21 - n * 1.2, 40, n % 2 ? style.pale : style.second, { upper: 19.8 - n * 1.2 })),
        glow(x, 0, 268, 44),
        cylinder(x, 0, 250, 11, 28, '#FFEFA8'),
        cylinder(x, 0, 278, 17, 20, style.main, { upper: 1 }),
      ]),
      box(-GATE_REACH - 20, -16, 238, 2 * GATE_REACH + 40, 32, 12, style.main),
      bunting([style.second, '#FFD65C', style.main]),
      signboard(252, outlines.oval, style.pale, style.main, ['🐟', '⚓', '🦀']),
      onFront(GATE_REACH - 30, 22, 90, 60, 60, at(30, 30, {}, lifebuoy(20, style.main))),
    ],
    () => [
      moved(-GATE_REACH, -20, 0, mirrored(palm(270, '#3FB56A', 90))),
      bothPosts((x) => [
        cylinder(x, 0, 0, 17, 240, style.metal, { ribs: '#B98A38' }),
        foliage(x + 6, 12, 26, 30, style.second, style.main),
      ]),
      box(-130, -24, 236, 260, 52, 14, STRAW),
      onFront(-130, 29, 206, 260, 44, thatch(260, 44)),
      signboard(252, outlines.gable, style.wood, style.metal, ['🌺', '🍍', '🌺']),
    ],
    () => [
      bothPosts((x) => [
        cylinder(x, 0, 0, 24, 34, style.second, { upper: 16, ribs: style.pale }),
        cylinder(x, 0, 34, 13, 180, style.pale, { ribs: '#F9C4D8' }),
        picture('🪸', x + 10, 20, 30, 66),
      ]),
      archway(214, 70, 12).map(([x, y, z], n) => ball(x, y, z, 16, ['#FFF1F8', style.second, style.main][n % 3])),
      signboard(274, outlines.shell, style.main, style.metal, ['🐚', '🧜‍♀️', '🐚']),
    ],
  )();
