// Counters, cupboards and shelves, running along x.
import { darker, lighter, rect } from '../../kit/svg.mjs';
import { box, cutout, moved, onFront, rod, shadow } from '../../kit/iso.mjs';
import { LAYER, put } from '../restaurant.mjs';
import { layered, panels, wear } from '../surfaces.mjs';
import { cobweb } from './clutter.mjs';

export const COUNTER_HEIGHT = 92;

/** A counter from its back left corner, clad in `front`, with the style's worktop. */
export function counter(style, length, depth, { front = style.cladding, side = front, radius = style.radius } = {}) {
  const edge = style.skin === 1 || style.shabby ? style.wood : style.metal;
  return [
    box(4, 3, 0, length - 8, depth - 8, 10, darker(edge, 0.2), { radius }),
    box(0, 0, 9, length, depth, COUNTER_HEIGHT - 18, style.main, { radius, front, side }),
    box(-4, -2, COUNTER_HEIGHT - 9, length + 8, depth + 7, 9, edge, { radius: radius + 2, top: style.worktop }),
  ];
}

/** Cupboard doors, as a surface. */
export const doors = (style, colour) =>
  layered(panels(colour, style.skin === 3 ? style.metal : lighter(colour, 0.5), 68, style.metal), style.shabby && wear);

/** The parts of something long that stands free, drawn from its back left corner and centred on (x, y). */
export function island(figure, x, y, length, depth, flip = false) {
  const centred = (drawing) => moved(-length / 2, -depth / 2, 0, drawing);
  return [
    put(centred(figure), x, y, { flip, slices: Math.ceil(length / 80) }),
    put(centred(shadow(0, 0, length, depth)), x, y, { flip, layer: LAYER.shadow, density: 0.3 }),
  ];
}

/** A wall shelf whose top is at `z`. */
export const shelf = (x, z, length, colour, bracket, radius = 3) => [
  onFront(x, 0, z - 26, length, 20, rect(2, 0, length - 2, 14, 6, '#3A2038', { opacity: 0.13 })),
  [x + 22, x + length - 22].map((u) =>
    rod(
      [
        [u, 1, z - 28],
        [u, 22, z - 7],
      ],
      4,
      bracket,
    ),
  ),
  box(x, 0, z - 7, length, 30, 7, colour, { radius }),
];

/** A board on the wall, behind shelves. */
export const backboard = (z, length, height, outline, colour, surface) =>
  cutout(0, 0, z, length, height, 3, outline(length, height), colour, surface);

/** A shelf that has come off one of its brackets. */
export const fallenShelf = (style, z, length) => [
  rod(
    [
      [10, 10, z],
      [length * 0.8, 10, z - 38],
    ],
    11,
    style.wood,
  ),
  rod(
    [
      [length * 0.8, 1, z - 12],
      [length * 0.8, 14, z + 4],
    ],
    4,
    style.metal,
  ),
  cobweb(14, 6, z - 8, 40),
];
