// Chairs, stools, tables and sofas. Each is centred on its origin unless it says otherwise, and faces along y.
import { ellipse, lighter, stroke } from '../../kit/svg.mjs';
import { ball, box, cutout, cylinder, facing, mirrored, moved, prop, rod, roundShadow, shadow } from '../../kit/iso.mjs';
import { dots, outlines, tape, wear } from '../surfaces.mjs';
import { carton, dish } from './clutter.mjs';

export const legs = (reach, height, colour, splay = 4, thickness = 6) =>
  [
    [-1, -1],
    [1, -1],
    [-1, 1],
    [1, 1],
  ].map(([u, v]) =>
    rod(
      [
        [u * (reach + splay), v * (reach + splay), 2],
        [u * reach, v * reach, height],
      ],
      thickness,
      colour,
    ),
  );

export const pedestal = (height, radius, colour) => [
  cylinder(0, 0, 0, radius, 4, colour),
  cylinder(0, 0, 4, radius * 0.6, 9, colour, { upper: 4 }),
  cylinder(0, 0, 12, 4.5, height - 12, colour),
];

function brokenChair(style) {
  return [
    legs(15, 38, style.wood).slice(0, 3),
    box(-19, -19, 36, 38, 38, 6, style.wood, { top: wear }),
    rod(
      [
        [-16, -17, 42],
        [-16, -19, 92],
      ],
      6,
      style.wood,
    ),
    rod(
      [
        [16, -17, 42],
        [17, -18, 66],
      ],
      6,
      style.wood,
    ),
    rod(
      [
        [-16, -19, 86],
        [12, -18, 70],
      ],
      6,
      style.wood,
    ),
  ];
}

export function chair(style) {
  if (style.shabby) return [roundShadow(0, 0, 34), brokenChair(style)];
  const frame = style.skin === 1 ? style.wood : style.metal;
  const back = style.crest === outlines.camel ? outlines.oval : style.crest;
  return [
    roundShadow(0, 0, 36),
    legs(14, 38, frame, 4, 5),
    [-12, 12].map((x) =>
      rod(
        [
          [x, -18, 38],
          [x, -20, 66],
        ],
        5,
        frame,
      ),
    ),
    cutout(-22, -23, 56, 44, 44, 5, back(44, 44), style.main, style.upholstery, stroke(back(44, 44), frame, 6)),
    box(-18, -17, 37, 36, 36, 6, style.main, { radius: 8 + style.radius / 2, puff: 6 }),
  ];
}

export const TABLE_HEIGHT = 68;

/** A table with two chairs behind it, laid with `meal`, or heaped with junk while it is shabby. */
export function tableSet(style, table, [food, drink]) {
  const seat = moved(0, -66, 0, chair(style));
  return [
    seat,
    mirrored(seat),
    roundShadow(4, 4, 66),
    table,
    style.shabby
      ? [carton(-30, -20, TABLE_HEIGHT, 34), prop('🥫', 24, 4, TABLE_HEIGHT, 26, { turn: 70 })]
      : [prop(drink, 12, -26, TABLE_HEIGHT, 32), dish(food, -6, 12, TABLE_HEIGHT, 46)],
  ];
}

export const roundTop = (radius, colour, top, thickness = 8) =>
  cylinder(0, 0, TABLE_HEIGHT - thickness, radius, thickness, colour, { top });

export const brokenStool = (style) => [
  legs(11, 56, style.wood, 7).slice(1),
  rod(
    [
      [-16, 16, 22],
      [16, 16, 12],
    ],
    4,
    style.wood,
  ),
  cylinder(0, 0, 54, 21, 7, style.wood, { top: wear }),
  facing(0, 0, 61, [0, 0, 0, 0], tape(0, 0)),
];

export const footRing = (z, radius, colour) =>
  facing(
    0,
    0,
    z,
    [-radius - 3, -radius, radius + 3, radius],
    ellipse(0, 0, radius, radius * 0.58, 'none', { stroke: colour, strokeWidth: 3.5 }),
  );

/** A sofa `length` long with its back at y = 0, from x = 0. */
export function sofa(style, length, { frame = style.main, seat = style.main } = {}) {
  const height = style.crest === outlines.square ? 84 : 104;
  const outline = style.crest(length, height);
  const cushionLength = (length - 44) / 3;
  const arm = (x) => box(x, 10, 12, 18, 70, 52, frame, { radius: 9, puff: 6 });
  const cushion = (n) =>
    style.shabby && n === 1
      ? [0, 1].map((k) =>
          facing(
            length / 2 + k * 22 - 12,
            46,
            36,
            [-9, -32, 9, 4],
            stroke('M0 0q12 -4 0 -8q-12 -3 0 -7q12 -4 0 -8q-10 -3 2 -7', '#5E5850', 2.4),
          ),
        )
      : box(25 + n * cushionLength, 20, 36, cushionLength - 7, 60, 9, seat, { radius: 10, puff: 7 });
  const pillow = (x, colour) => cutout(x, 22, 50, 38, 36, 9, outlines.square(38, 36, 12), colour, dots(colour, style.pale, 13));
  return [
    shadow(0, 0, length, 84),
    [8, length - 8].map((x) => ball(x, 76, 6, 7, style.wood)),
    cutout(0, 2, 30, length, height, 14, outline, frame, style.upholstery, stroke(outline, lighter(frame, 0.1), 12)),
    arm(0),
    box(18, 14, 10, length - 36, 68, 24, frame, { front: style.shabby && wear }),
    [0, 1, 2].map(cushion),
    style.shabby
      ? facing(length - 60, 50, 48, [0, 0, 0, 0], tape(0, 0))
      : [pillow(26, style.second), pillow(length - 68, style.second)],
    arm(length - 18),
  ];
}
