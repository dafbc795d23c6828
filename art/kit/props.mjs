// Tableware and shop fittings that many icons share. Each fills an icon's box and takes what it holds as an argument.
import { ball, box, groove, mirrored, oval, puffed, put, rod, row, shine, solid, tone } from './clay.mjs';
import { circle, clipped, darker, ellipse, emoji, lighter, linear, path, rect, stroke } from './svg.mjs';

export const plate = (food, trim = tone.sky) => [
  oval(80, 108, 74, 38, tone.white),
  ellipse(80, 105, 65, 30, 'none', { stroke: trim, strokeWidth: 3.5 }),
  ellipse(80, 106, 52, 22, '#EAE3EE'),
  food,
];

export const board = (food, colour = tone.wood) => [
  solid('M24 84 H136 L152 130 V138 H8 V130Z', darker(colour, 0.2), 2),
  solid('M24 82 H136 L152 128 H8Z', colour, 3),
  food,
];

/** A bowl of `soup`, with `toppings` standing in it and `pattern` on its side. */
export const bowl = (colour, soup, toppings, pattern) => [
  box(54, 128, 52, 17, 7, darker(colour, 0.15)),
  ellipse(80, 72, 68, 28, lighter(colour, 0.45)),
  ellipse(80, 74, 60, 22, linear([darker(soup, 0.15), soup, lighter(soup, 0.15)])),
  toppings,
  solid('M14 76 C26 106 134 106 146 76 C146 116 116 136 80 136 C44 136 14 116 14 76Z', colour, 5),
  stroke('M14 74 C26 104 134 104 146 74', lighter(colour, 0.55), 4.5),
  pattern,
];

export const pot = (colour, soup, toppings) => [
  mirrored(rod('M24 84 H14 Q7 92 14 100 H24', darker(colour, 0.25), 8)),
  ellipse(80, 68, 60, 24, lighter(colour, 0.4)),
  ellipse(80, 70, 52, 18, soup),
  toppings,
  solid('M22 72 C32 98 128 98 138 72 V118 C138 150 22 150 22 118Z', colour, 5),
  stroke('M22 70 C32 96 128 96 138 70', lighter(colour, 0.5), 5),
  shine('M124 102 V118'),
];

export const skillet = (colour, food) => [
  mirrored(rod('M18 80 Q0 92 18 104', tone.gold, 7)),
  oval(80, 98, 66, 46, darker(colour, 0.2)),
  oval(80, 90, 68, 46, colour),
  food,
];

export const basket = (goods, colour = tone.straw) => [
  rod('M26 94 C20 -8 140 -8 134 94', darker(colour, 0.2), 9),
  goods,
  solid('M22 98 H138 L126 138 Q124 145 116 145 H44 Q36 145 34 138Z', colour),
  groove('M27 116 H133 M32 131 H128', colour),
  row(6, 42, 15.2, (x, n) => groove(`M${x} ${n % 2 ? 104 : 116} v13 M${x} 132 v${n % 2 ? 10 : 0}`, colour)),
  box(14, 90, 132, 15, 7.5, darker(colour, 0.12)),
];

export const crate = (goods, colour = tone.wood) => [
  rect(22, 78, 116, 60, 4, darker(colour, 0.5)),
  goods,
  box(16, 90, 128, 25, 5, lighter(colour, 0.15)),
  box(16, 118, 128, 25, 5, lighter(colour, 0.08)),
  mirrored([box(14, 86, 17, 59, 5, colour), circle(22.5, 101, 2.5, tone.cocoa), circle(22.5, 131, 2.5, tone.cocoa)]),
];

/** Anything made of glass: `outline` filled from `level` down with a drink in bands of `colours`. */
export const glass = (outline, level, colours, inside) => [
  puffed([
    path(outline, '#DDF3FF', { stroke: '#C4E6FB', strokeWidth: 9, strokeLinejoin: 'round' }),
    clipped(path(outline, '#000'), rect(0, level, 160, 146 - level, 0, linear(colours)), inside),
  ], 3),
];

export const tumbler = (colours, inside, level = 56) => [
  glass('M44 42 H116 L107 136 Q106 141 100 141 H60 Q54 141 53 136Z', level, colours, inside),
  shine('M105 54 L100 112'),
];

export const jar = (colours, lid, inside) => [
  glass('M52 38 H108 Q128 48 128 66 V124 Q128 141 110 141 H50 Q32 141 32 124 V66 Q32 48 52 38Z', 56, colours, inside),
  box(42, 18, 76, 23, 8, lid),
  shine('M117 68 V104'),
];

export const cup = (colour, drink, surface) => [
  oval(80, 126, 70, 20, colour),
  rod('M122 70 C156 62 152 108 112 106', colour, 10),
  solid('M28 58 H128 C128 104 110 128 78 128 C46 128 28 104 28 58Z', colour, 5),
  ellipse(78, 58, 52, 20, lighter(colour, 0.55)),
  ellipse(78, 59, 44, 15, drink),
  surface,
];

export const sack = (colour, heap, mark) => [
  heap,
  solid('M40 66 C22 100 22 128 32 142 Q80 150 128 142 C138 128 138 100 120 66Z', colour, 5),
  box(32, 56, 96, 21, 10, lighter(colour, 0.15)),
  mark,
];

export const flowerpot = (plant, colour = tone.copper) => [
  plant,
  solid('M52 112 H108 L101 145 H59Z', colour),
  box(45, 102, 70, 16, 6, lighter(colour, 0.1)),
];

/** A striped shop awning with a scalloped edge. */
export function awning(x, y, width, height, colour, stripes = 7) {
  const step = width / stripes;
  const inset = (n) => 9 * (1 - (2 * n) / stripes);
  return puffed(row(stripes, x, step, (left, n) => path(
    `M${left + inset(n)} ${y} H${left + step + inset(n + 1) + 0.4} L${left + step + 0.4} ${y + height} ` +
    `a${step / 2} ${step / 2.4} 0 0 1 ${-step - 0.4} 0Z`,
    n % 2 ? tone.white : colour,
  )), 3);
}

export const pane = (x, y, width, height, inside, colour = tone.ice) => [
  rect(x, y, width, height, 5, linear([darker(colour, 0.14), colour, lighter(colour, 0.4)])),
  inside,
  shine(`M${x + width - 16} ${y + 6} l10 10`, 3, 0.75),
];

export const wheel = (x, y, r, tyre = tone.iron, hub = tone.steel) => [ball(x, y, r, tyre), ball(x, y, r * 0.5, hub)];

export const cartwheel = (x, y, r) => [
  groove(`M${x - r} ${y} h${2 * r} M${x} ${y - r} v${2 * r} M${x - r * 0.7} ${y - r * 0.7} l${r * 1.4} ${r * 1.4} ` +
    `M${x + r * 0.7} ${y - r * 0.7} l${-r * 1.4} ${r * 1.4}`, tone.cocoa, 4),
  puffed(circle(x, y, r, 'none', { stroke: tone.bark, strokeWidth: 7 }), 2),
  ball(x, y, 6, tone.gold),
];

export const feet = (left, right, y = 136, colour = tone.iron) =>
  [left, right].map((x) => box(x - 7, y, 14, 13, 4, colour));

export const waves = () =>
  solid(
    'M10 128 q11.7 -12 23.3 0 t23.3 0 t23.3 0 t23.3 0 t23.3 0 t23.3 0 Q150 146 130 146 H30 Q10 146 10 128Z', '#45B8F5',
    3,
  );

export const lemonSlice = (x, y, r = 15, colour = tone.yellow) => put([
  ball(80, 80, 40, colour),
  circle(80, 80, 31, lighter(colour, 0.35), { stroke: '#FFFBE6', strokeWidth: 5 }),
  stroke('M50 80 H110 M65 54 L95 106 M95 54 L65 106', '#FFFBE6', 4),
], x, y, r / 40);

/** Pictures of the picture set, back to front, each given as [character, x, y, size, turn]. */
export const heap = (...pictures) =>
  pictures.map(([character, x, y, size, turn]) => emoji(character, x, y, size, { turn }));

/** One picture as a whole icon. */
export const whole = (character, size = 146) => emoji(character, 80, 79, size);
