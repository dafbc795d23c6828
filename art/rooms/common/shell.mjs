// Floors, walls, windows and rugs. What hangs on a wall is drawn for the right-hand one, and flipped for the left.
import {
  at,
  blur,
  circle,
  clipped,
  darker,
  ellipse,
  emoji,
  linear,
  path,
  polygon,
  radial,
  rect,
  stroke,
} from '../../kit/svg.mjs';
import { box, mirrored, onFront, onSide, onTop, range, shadow } from '../../kit/iso.mjs';
import { LAYER, put } from '../restaurant.mjs';
import { crack, tiles, wear } from '../surfaces.mjs';
import { cobweb, nailedBoard } from './clutter.mjs';

export const ROOM = 880;
const WALL_HEIGHT = 310;
const WALL_THICKNESS = 20;
const DUSK = '#3A2038';

function holes(size) {
  const hole = (x, y, scale) =>
    at(
      x * size,
      y * size,
      { scale },
      polygon(
        [
          [0, 0],
          [70, 0],
          [58, 12],
          [92, 18],
          [74, 38],
          [14, 38],
          [24, 26],
          [-14, 18],
        ],
        '#4E3D30',
      ),
      stroke('M0 2H68', '#2F241C', 5),
    );
  return [
    hole(0.8, 0.72, 1),
    hole(0.28, 0.5, 0.8),
    hole(0.62, 0.14, 0.7),
    nailedBoard(0.58 * size, 0.92 * size, 110, 20),
    range(7, (n) => emoji('🍂', size * (0.3 + ((n * 0.37) % 0.66)), size * (0.42 + ((n * 0.23) % 0.55)), 36, { turn: n * 70 })),
  ];
}

function floorSlab(style, surface, edge, size) {
  const light = (w, d) => [
    rect(
      0,
      0,
      w,
      d,
      0,
      radial(
        [
          [0, '#FFF6D8', 0.22],
          [1, '#FFF6D8', 0],
        ],
        0.55,
        0.6,
        0.55,
      ),
    ),
    rect(
      0,
      0,
      70,
      d,
      0,
      linear(
        [
          [0, DUSK, 0.25],
          [1, DUSK, 0],
        ],
        1,
        0,
      ),
    ),
    rect(
      0,
      0,
      w,
      70,
      0,
      linear([
        [0, DUSK, 0.25],
        [1, DUSK, 0],
      ]),
    ),
  ];
  const footing = tiles(edge, darker(edge, 0.25), 55, 22, 0);
  return [
    size === ROOM && shadow(22, 22, size, size),
    onFront(0, size, -22, size, 22, footing),
    onSide(size, 0, -22, size, 22, footing, rect(0, 0, size, 22, 0, DUSK, { opacity: 0.2 })),
    onTop(
      0,
      0,
      0,
      size,
      size,
      surface,
      style.shabby && [wear, holes(size)],
      size === ROOM && light,
      stroke(`M0 ${size - 3}H${size - 3}V0`, edge, 8, { strokeLinecap: 'butt' }),
    ),
  ];
}

/** The floor as a piece of furniture. `finish(style)` gives its surface and the colour of its edge. */
export const floorPiece = (finish) => ({
  look: (style) => [put(floorSlab(style, ...finish(style), ROOM), 0, 0, { layer: LAYER.floor, density: 0.64 })],
  icon: (style) => floorSlab(style, ...finish(style), 220),
});

function bareBricks(x, y, scale) {
  const outline = polygon(
    [
      [0, 20],
      [26, 0],
      [70, 8],
      [104, 0],
      [120, 36],
      [96, 66],
      [44, 58],
      [12, 70],
    ],
    '#000',
  );
  return at(x, y, { scale }, clipped(outline, tiles('#B0765A', '#8A7462', 32, 16)(120, 70)), crack(100, 56, 1.1, -20));
}

function wall(style, { paper, dado, rail }, length) {
  const DADO = 105;
  const face = (w, h) => [
    paper(w, h),
    at(0, h - DADO, {}, clipped(rect(0, 0, w, DADO, 0, '#000'), dado(w, DADO - 12))),
    rect(0, h - DADO + 4, w, 7, 0, DUSK, { opacity: 0.12 }),
    rect(0, h - DADO - 4, w, 10, 0, rail),
    rect(0, h - 14, w, 14, 0, rail),
    rect(0, 0, w, 14, 0, rail),
    rect(0, 14, w, 5, 0, DUSK, { opacity: 0.1 }),
    style.shabby && [wear(w, h), bareBricks(380, 24, 0.9), bareBricks(750, 150, 1), bareBricks(60, 50, 0.7)],
  ];
  const slab = box(-WALL_THICKNESS, -WALL_THICKNESS, -22, length + WALL_THICKNESS, WALL_THICKNESS, WALL_HEIGHT + 22, rail);
  // Cut off at the corner, where it meets its own mirror image.
  const mitred = { ...slab, svg: clipped(rect(-1, -400, 2000, 2000, 0, '#000'), slab.svg) };
  return [mitred, onFront(0, 0, 0, length, WALL_HEIGHT, face), style.shabby && cobweb(0, 0, WALL_HEIGHT - 14, 90)];
}

const wallShade = (length) =>
  onFront(
    0,
    0,
    0,
    length,
    WALL_HEIGHT,
    rect(
      0,
      0,
      length,
      WALL_HEIGHT,
      0,
      linear(
        [
          [0, DUSK, 0.17],
          [0.3, DUSK, 0.07],
          [1, DUSK, 0.04],
        ],
        1,
        0,
      ),
    ),
  );

/** Both walls as a piece of furniture. `finish(style)` gives the `paper` and `dado` surfaces and the `rail` colour. */
export const wallsPiece = (finish) => ({
  look(style) {
    const figure = wall(style, finish(style), ROOM);
    return [
      put(figure, 0, 0, { layer: LAYER.wall, density: 0.7 }),
      put(figure, 0, 0, { layer: LAYER.wall, flip: true }),
      put(wallShade(ROOM), 0, 0, { layer: LAYER.wallShade, flip: true, density: 0.25 }),
    ];
  },
  icon(style) {
    const figure = wall(style, finish(style), 230);
    return [figure, mirrored(figure, wallShade(230))];
  },
});

/** A framed pane `width` by `height`, for use in a flat drawing. `bars` is path data. */
export function pane(style, outline, width, height, { frame, bars = '', view }) {
  const sky = style.shabby ? ['#8C9A9E', '#B4B6A6'] : ['#7CCBF7', '#DDF5FF'];
  const glint = stroke(`M${width * 0.2} ${height * 0.6}l${width * 0.3} ${-height * 0.45}m-16 50l22 -30`, '#FFFFFF', 7, {
    opacity: 0.4,
  });
  return [
    at(2, 5, {}, stroke(outline, DUSK, 11, { opacity: 0.18 })),
    clipped(
      path(outline, '#000'),
      rect(0, 0, width, height, 0, linear(sky)),
      !style.shabby && view,
      glint,
      bars && stroke(bars, frame, 4.5),
      at(3, 4, {}, stroke(outline, DUSK, 10, { opacity: 0.18 })),
    ),
    stroke(outline, frame, 10),
    style.shabby && [
      crack(width * 0.7, 8, 1.3),
      nailedBoard(width / 2, height * 0.42, width + 16, -14),
      nailedBoard(width / 2, height * 0.72, width + 10, 9),
    ],
  ];
}

/** A pair of tied-back curtains over a window `width` wide, for use in a flat drawing. */
export function curtains(width, height, surface, tie) {
  const outline = `M-16 -10H36C36 ${height * 0.3} 18 ${height * 0.55} 2 ${height * 0.64}Q16 ${height * 0.85} 14 ${height}H-16Z`;
  const folds = linear(
    [
      [0, DUSK, 0.2],
      [0.2, DUSK, 0],
      [0.4, DUSK, 0.16],
      [0.6, DUSK, 0],
      [1, DUSK, 0.14],
    ],
    1,
    0,
  );
  const one = [
    clipped(path(outline, '#000'), at(-16, -10, {}, surface(56, height + 10))),
    path(outline, folds),
    rect(-17, height * 0.61, 22, 7, 3, tie),
  ];
  return [one, at(width, 0, { flip: true }, one)];
}

/** A flat drawing on the wall, with room around it for frames and curtains. */
export const onWall = (z, width, height, ...svg) => onFront(-20, 1, z - 8, width + 40, height + 30, at(20, 22, {}, svg));

/** A rug centred on its origin. */
export function rug(style, outlineOf, width, depth, { surface, border, fringe, motif }) {
  const outline = outlineOf(width, depth);
  const inset = at(width * 0.08, depth * 0.08, { scale: 0.84 }, stroke(outline, style.pale, 4));
  const tears = [
    polygon(
      [
        [width + 9, depth * 0.4],
        [width - 60, depth * 0.52],
        [width + 9, depth * 0.62],
      ],
      '#6B5A48',
    ),
    ellipse(width * 0.4, depth * 0.75, 30, 18, '#6B5A48'),
    rect(width * 0.6, depth * 0.7, 50, 40, 3, '#8F9A8C', { stroke: '#4A3A30', strokeWidth: 2, strokeDasharray: '5 5' }),
  ];
  return onTop(
    -width / 2 - 16,
    -depth / 2 - 12,
    0,
    width + 32,
    depth + 28,
    at(16, 12, {}, [
      at(3, 3, {}, stroke(outline, DUSK, 16, { opacity: 0.25, filter: blur(2) })),
      fringe && range(depth / 10, (n) => stroke(`M-15 ${n * 10 + 4}H${width + 15}`, fringe, 3.5)),
      clipped(path(outline, '#000'), surface(width, depth)),
      stroke(outline, border, 16),
      !style.shabby && inset,
      motif && at(width / 2, depth / 2, {}, motif),
      style.shabby && tears,
    ]),
  );
}

/** Rings in turn of `colours`, as a surface. */
export const rings =
  (colours, size = 20) =>
  (w, d) =>
    range(Math.max(w, d) / 2 / size, (n) =>
      ellipse(w / 2, d / 2, Math.max(4, w / 2 - n * size), Math.max(4, d / 2 - (n * size * d) / w), colours[n % colours.length]),
    );

/** A flower of `count` petals, for the middle of a rug. */
export const rosette = (radius, a, b, count = 8) => [
  range(count, (n) =>
    at(
      0,
      0,
      { turn: (n * 360) / count },
      path(`M0 0Q${radius * 0.4} ${-radius * 0.5} 0 ${-radius}Q${-radius * 0.4} ${-radius * 0.5} 0 0`, n % 2 ? a : b),
    ),
  ),
  circle(0, 0, radius * 0.16, a),
];
