// The bistro's dining room and lounge.
import { at, circle, ellipse, emoji, linear, path, rect, stroke } from '../../kit/svg.mjs';
import {
  ball,
  box,
  cutout,
  cylinder,
  dome,
  glow,
  moved,
  onFront,
  picture,
  prop,
  range,
  rod,
  roundShadow,
  shadow,
} from '../../kit/iso.mjs';
import { bySkin } from '../styles.mjs';
import {
  bamboo,
  bands,
  boards,
  crack,
  lattice,
  outlines,
  parquet,
  plain,
  planks,
  scales,
  scallops,
  sprigs,
  stripes,
  tape,
  waves,
  wear,
  weave,
} from '../surfaces.mjs';
import { palm } from '../scenery.mjs';
import { carton, cobweb, dish, sagging, spray } from '../common/clutter.mjs';
import { TABLE_HEIGHT, brokenStool, footRing, legs, pedestal, roundTop, sofa, tableSet } from '../common/seating.mjs';
import { curtains, onWall, pane, rings, rosette, rug } from '../common/shell.mjs';
import { fishingNet, lifebuoy, shipsWheel, surfboard, thatch } from './seaside.mjs';

export const floorFinish = (style) =>
  bySkin(
    style,
    [planks('#C2BBAC', 55, 300), '#968C7C'],
    [planks('#E2B682', 30, 440), '#3F6FAF'],
    [parquet('#B9784A', 80), '#7E5234'],
    [lattice('#BFEDEE', '#FFFFFF', 70), '#F6C9DA'],
  );

export const wallFinish = (style) =>
  bySkin(
    style,
    { paper: planks('#DAD8C8', 34, 300), dado: boards('#A5B4B8', 30), rail: '#B8B0A0' },
    { paper: planks('#FFFAF0', 28, 900), dado: waves('#3F86D2', '#BFE2FA', 30), rail: '#FFFFFF' },
    { paper: sprigs('#8FDDC4', '#FF8A6A', '#2FA070', 84), dado: bamboo('#E2B85E', 18), rail: '#96603A' },
    { paper: waves('#EFE6FC', '#FFFFFF', 44), dado: scales('#F9B4CE', '#FFE3C8', 34), rail: '#FFFCF6' },
  );

const squareTop = (colour, top) => box(-44, -44, TABLE_HEIGHT - 9, 88, 88, 9, colour, { radius: 8, top });
const barrel = (radius, height, colour, hoop) => [
  cylinder(0, 0, 0, radius * 0.85, height / 2, colour, { upper: radius, ribs: '#8A5A38' }),
  cylinder(0, 0, height / 2 - 2, radius + 1, 5, hoop),
  cylinder(0, 0, height / 2 + 2, radius, height / 2 - 2, colour, { upper: radius * 0.85, ribs: '#8A5A38' }),
];

export const diningTable = (style, second) =>
  tableSet(
    style,
    bySkin(
      style,
      [legs(32, 60, style.wood, 3, 8), squareTop(style.wood, style.worktop)],
      [legs(32, 60, style.pale, 3, 8), squareTop(style.main, style.cloth)],
      [barrel(30, 58, style.wood, style.metal), roundTop(50, style.wood, rings(['#E9BE7C', '#D9A560'], 8), 11)],
      [
        pedestal(60, 28, style.metal),
        range(14, (n) => cylinder(43 * Math.cos(n * 0.449 + 3.9), 43 * Math.sin(n * 0.449 + 3.9), 61, 11, 6, style.second)),
        cylinder(0, 0, 66, 45, 2, style.pale, { top: style.worktop }),
      ],
    ),
    second
      ? bySkin(style, [], ['🍤', '🍋'], ['🌮', '🥥'], ['🍧', '🥂'])
      : bySkin(style, [], ['🦞', '🥤'], ['🍛', '🍹'], ['🍣', '🍸']),
  );

export const barStool = (style) => [
  roundShadow(2, 2, 32),
  bySkin(
    style,
    brokenStool(style),
    [barrel(20, 54, style.wood, style.metal), cylinder(0, 0, 54, 20, 8, style.main, { top: style.cloth })],
    [
      cylinder(0, 0, 0, 19, 28, style.wood, { upper: 11, ribs: style.metal }),
      cylinder(0, 0, 28, 11, 30, style.main, { upper: 21, ribs: style.pale, lid: style.pale }),
    ],
    [
      pedestal(54, 17, style.metal),
      footRing(24, 17, style.metal),
      cylinder(0, 0, 52, 21, 6, style.metal),
      dome(0, 0, 58, 21, 24, style.main, style.upholstery),
    ],
  ),
];

export const loungeSofa = (style) =>
  sofa(style, 250, bySkin(style, {}, { frame: style.wood, seat: style.pale }, { frame: '#D9A55C' }, {}));

export const sideTable = (style) => [
  roundShadow(0, 0, 46),
  style.shabby
    ? carton(-24, -24, 0)
    : [
        bySkin(
          style,
          null,
          box(-34, -24, 0, 68, 48, 38, style.wood, { front: stripes(style.wood, style.metal, 17), top: style.worktop }),
          cylinder(0, 0, 0, 30, 38, style.wood, { top: rings(['#E9BE7C', '#D9A560'], 6) }),
          [pedestal(34, 18, style.metal), cylinder(0, 0, 33, 32, 5, style.second)],
        ),
        dish(bySkin(style, '', '🍉', '🍍', '🧁'), 0, 0, 38, 40),
      ],
];

export function seaWindow(style) {
  const [w, h] = [bySkin(style, 150, 116, 160, 140), 116];
  const view = [
    circle(w * 0.3, 36, 13, '#FFE27A'),
    rect(0, 70, w, 50, 0, linear(['#2FA6DA', '#84DDEA'])),
    emoji('⛵', w * 0.64, 62, 38),
  ];
  const glass = (outline, frame, bars) => pane(style, outline(w, h), w, h, { frame, bars, view });
  const rivets = range(12, (n) =>
    circle(w / 2 + (w / 2) * Math.cos(n * 0.524), h / 2 + (h / 2) * Math.sin(n * 0.524), 2.5, '#A57A24'),
  );
  return moved(
    (160 - w) / 2,
    0,
    0,
    onWall(
      160,
      w,
      h,
      bySkin(
        style,
        glass(outlines.square, style.wood, `M${w / 2} 0V${h}`),
        [glass(outlines.oval, style.metal), rivets],
        [glass(outlines.square, style.wood, `M${w / 3} 0V${h}M${(2 * w) / 3} 0V${h}`), at(-16, -18, {}, thatch(w + 32, 46))],
        [
          glass(outlines.arch, style.metal, `M${w / 2} 0V${h}`),
          curtains(w, h + 6, style.cloth, style.main),
          at(-18, -16, {}, scallops(w + 36, 24, style.main, style.pale, 22)),
        ],
      ),
    ),
  );
}

function lantern(style, x, z, n) {
  const colour = [style.second, '#FFD65C', style.main][n % 3];
  return [
    !style.shabby && glow(x, 14, z - 22, 44),
    bySkin(
      style,
      n % 2 === 0 && ball(x, 14, z - 12, 9, '#B9B5A2'),
      [
        cylinder(x, 14, z - 40, 11, 5, style.main),
        cylinder(x, 14, z - 35, 9, 22, '#FFEFA8', { ribs: style.metal }),
        dome(x, 14, z - 13, 12, 14, style.main),
      ],
      [
        cylinder(x, 14, z - 38, 9, 16, colour, { upper: 16, ribs: style.pale }),
        cylinder(x, 14, z - 22, 16, 16, colour, { upper: 8, ribs: style.pale }),
      ],
      [
        [-8, 0, 8].map((u) =>
          rod(
            [
              [x + u, 14 - u / 2, z - 20],
              [x + u * 1.3, 14, z - 34],
              [x + u * 0.8, 14, z - 48],
            ],
            2.5,
            colour,
          ),
        ),
        dome(x, 14, z - 20, 15, 20, colour),
      ],
    ),
  ];
}

export const lanternPair = (style) => [
  rod(
    [
      [-16, 14, -4],
      [66, 14, -4],
    ],
    3,
    '#8A6A4A',
  ),
  lantern(style, 0, 0, 0),
  lantern(style, 50, 0, 2),
];

/** A string of lanterns for the top of a wall. */
export function lanterns(style) {
  const wire = sagging([0, 14, 328], [280, 14, 328], style.shabby ? 44 : 16, 6);
  return [rod(wire, 3, '#8A6A4A'), [1, 3, 5].map((knot, n) => lantern(style, wire[knot][0], wire[knot][2], n))];
}

export const pottedPalm = (style) => [
  roundShadow(2, 2, 40),
  bySkin(
    style,
    () => [cylinder(0, 0, 0, 20, 36, '#A8836A', { upper: 25, lid: '#6B5A48' }), moved(0, 0, 36, palm(70, '#B09A58', 48))],
    () => [
      cylinder(0, 0, 0, 21, 42, style.pale, { upper: 27, ribs: style.main, lid: '#6B4630' }),
      moved(0, 0, 42, palm(110, '#3FB56A', 76)),
    ],
    () => [
      barrel(27, 44, style.wood, style.metal),
      spray(0, 0, 44, { length: 130, width: 30, spread: 44, colour: '#2FA866' }),
      picture('🌺', 8, 16, 96, 36),
      picture('🌺', 20, -14, 128, 30),
    ],
    () => [
      pedestal(20, 20, style.metal),
      cylinder(0, 0, 16, 14, 30, style.main, { upper: 28, ribs: style.pale, lid: '#6B4630' }),
      moved(-8, 4, 46, palm(124, '#45C4A0', 62)),
      moved(2, 12, 46, palm(56, '#6AD4A8', 54)),
    ],
  )(),
];

export function aquarium(style) {
  const [length, depth, base, height] = [200, 62, 56, 96];
  const water = style.shabby
    ? plain('#A5AE8E')
    : (w, h) => [rect(0, 0, w, h, 0, linear(['#A6ECFA', '#2FA6DA'])), rect(0, h - 14, w, 14, 0, '#F8E3B0')];
  const life = bySkin(style, [], ['🐟', '🦀', '⚓'], ['🐠', '🐢', '🌿'], ['🐡', '🐙', '🪸']);
  const inside = style.shabby
    ? [wear, crack(90, 6, 1.8), tape(140, 50)]
    : [
        emoji(life[2], 36, 64, 50),
        emoji(life[0], 92, 34, 44),
        emoji(life[1], 150, 68, 38),
        emoji('🐠', 164, 26, 28, { flip: true }),
        range(4, (n) => circle(58 + (n % 2) * 7, 12 + n * 11, 3, '#FFFFFF', { opacity: 0.7 })),
        stroke('M112 80l26 -66', '#FFFFFF', 8, { opacity: 0.25 }),
      ];
  const { radius } = style;
  return [
    box(0, 0, 0, length, depth, base, style.main, { radius, front: style.cladding, side: style.cladding, lid: style.metal }),
    box(3, 3, base, length - 6, depth - 6, height, '#6FD0EA', {
      radius,
      front: [water, inside],
      side: water,
      lid: style.shabby ? '#8A9278' : '#C2F3FC',
    }),
    bySkin(
      style,
      cobweb(6, depth, base + height, 44),
      [box(0, 0, base + height, length, depth, 9, style.main, { radius }), prop('⛵', 100, 30, base + height + 8, 56)],
      [
        box(-6, -4, base + height, length + 12, depth + 8, 9, '#E8C068', { top: weave('#E8C068') }),
        onFront(-6, depth + 5, base + height - 16, length + 12, 26, thatch(length + 12, 26)),
      ],
      range(9, (n) => ball(20 + n * 20, depth - 3, base + height + 2, n === 4 ? 11 : 6, '#FFF1F8')),
    ),
  ];
}

export const bistroRug = (style) =>
  bySkin(
    style,
    () => rug(style, outlines.square, 280, 240, { surface: style.cloth, border: style.main }),
    () =>
      rug(style, outlines.oval, 360, 360, {
        surface: rings([style.pale, '#CFE4F8'], 30),
        border: style.main,
        motif: rosette(130, style.main, style.second, 8),
      }),
    () => rug(style, outlines.square, 340, 310, { surface: style.cloth, border: '#1F8F86', fringe: style.pale }),
    () => rug(style, outlines.shell, 380, 350, { surface: style.upholstery, border: '#EE7FA8' }),
  )();

export const wallOrnaments = (style) =>
  onWall(
    150,
    130,
    120,
    bySkin(
      style,
      [fishingNet(120, 70, '#8A7A62'), at(70, 78, { turn: 20 }, lifebuoy(24, style.main), tape(20, 8))],
      [at(42, 40, {}, shipsWheel(32, '#A5673A', style.metal)), at(108, 88, {}, lifebuoy(22, style.second))],
      [
        [style.main, '#22B0A4', '#FFD65C'].map((colour, n) =>
          at(22 + n * 44, 56, { turn: n * 8 - 8 }, surfboard(128, colour, style.pale)),
        ),
      ],
      [
        at(
          10,
          -6,
          {},
          path(outlines.shell(110, 104), linear(['#FFFFFF', '#BFE9F5'], 1, 1), { stroke: style.metal, strokeWidth: 7 }),
        ),
        stroke('M42 70l26 -44m-4 50l14 -24', '#FFFFFF', 6),
        range(7, (n) => circle(20 + n * 15, 104, 6, '#FFF1F8', { stroke: style.main })),
      ],
    ),
  );

export const netOrnament = (style) =>
  onWall(
    190,
    140,
    84,
    fishingNet(140, 76, bySkin(style, '#8A7A62', '#C79A5C', '#8A5A38', style.metal)),
    bySkin(style, [], ['⚓', '🐟', '⭐'], ['🌺', '🦜', '🌺'], ['🐚', '🐬', '⭐']).map((thing, n) =>
      emoji(thing, 26 + n * 44, n === 1 ? 48 : 28, n === 1 ? 50 : 32),
    ),
  );

export function piano(style) {
  const colour = bySkin(style, '#7E6248', '#2C4F8C', '#B9703E', '#FFF4F8');
  const length = 170;
  const keys = (w) => [
    rect(6, 6, w - 12, 24, 0, style.shabby ? '#D9CFB0' : '#FFFFFF'),
    range(19, (n) => [
      rect(8 + n * 8.2, 6, 0.8, 24, 0, '#A9A0AE'),
      n % 7 !== 2 && n % 7 !== 6 && rect(13 + n * 8.2, 6, 4.5, style.shabby && n % 4 === 0 ? 24 : 14, 1, '#33303E'),
    ]),
  ];
  const score = [
    rect(58, 14, 54, 34, 2, '#FFFBF0'),
    range(3, (n) => [stroke(`M63 ${22 + n * 9}h44`, '#8A8296', 1), ellipse(72 + n * 13, 22 + n * 9, 3, 2.4, '#33303E')]),
  ];
  return [
    shadow(0, 0, length, 76),
    style.skin === 3 && cutout(10, 4, 110, 150, 70, 6, style.crest(150, 70), style.main, style.upholstery),
    box(0, 0, 0, length, 44, 126, colour, {
      radius: style.radius / 2,
      front: style.shabby ? wear : [style.skin === 2 && style.cladding, score],
      side: style.skin === 2 && style.cladding,
    }),
    box(-3, 0, 126, length + 6, 48, 5, style.skin === 3 ? style.metal : colour, { radius: style.radius / 2 }),
    [10, length - 10].map((x) =>
      rod(
        [
          [x, 70, 2],
          [x, 70, 58],
        ],
        8,
        style.skin === 3 ? style.metal : colour,
      ),
    ),
    box(0, 44, 56, length, 34, 12, colour, { top: keys }),
    style.shabby
      ? [carton(100, 4, 131, 36), cobweb(4, 45, 124, 46)]
      : [prop(bySkin(style, '', '🧭', '🥁', '🕯️'), 30, 24, 131, 36), prop(bySkin(style, '', '🐚', '🦜', '💐'), 140, 24, 131, 44)],
    moved(
      85,
      112,
      0,
      roundShadow(0, 0, 36),
      legs(14, 36, style.skin === 3 ? style.metal : style.wood),
      box(-30, -17, 34, 60, 34, 8, style.main, {
        radius: 6 + style.radius / 2,
        puff: 5,
        top: style.skin === 1 && bands(style.pale, style.main, 6),
      }),
    ),
  ];
}
