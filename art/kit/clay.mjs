// Soft, rounded solids lit from the upper right, to stand beside the picture set without looking drawn by another hand.
// They are sized for an item icon, whose box is 160 wide with its middle at (80, 80).
import {
  at, circle, darker, definition, ellipse, group, lighter, linear, path, radial, rect, stroke, tag,
} from './svg.mjs';

export const tone = {
  red: '#F0483E', coral: '#FF7A66', orange: '#FF9A2E', yellow: '#FFD23F', gold: '#FFBE2E', lime: '#9BDB4D',
  green: '#4DB857', mint: '#5FD8C2', teal: '#23A9A8', sky: '#7CCBFF', ice: '#CDEFFF', blue: '#3B8FF0', navy: '#35508F',
  violet: '#9763E8', pink: '#FF8DB8', berry: '#E02B62', white: '#FBF7FA', cream: '#FFEFCB', straw: '#EDB866',
  crust: '#E39440', wood: '#C98345', copper: '#E07C45', brick: '#D9603F', bark: '#8A5330', cocoa: '#66391F',
  steel: '#C3C6D9', slate: '#7A7C99', iron: '#4B4763',
};

/** The band of colour that a light or a shadow leaves along the inside of an outline. */
const rim = (result, dx, dy, radius, floodColor, floodOpacity) => [
  tag('feGaussianBlur', { in: 'SourceAlpha', stdDeviation: radius }),
  tag('feOffset', { dx, dy, result: 'moved' }),
  tag('feFlood', { floodColor, floodOpacity }),
  tag('feComposite', { in2: 'moved', operator: 'out', result }),
];

const rounding = (depth) => definition(
  'filter',
  { filterUnits: 'userSpaceOnUse', x: -20, y: -20, width: 200, height: 200, colorInterpolationFilters: 'sRGB' },
  [
    rim('shade', depth * 0.6, -depth, depth * 0.8, '#5B2440', 0.34),
    rim('light', -depth * 0.5, depth * 0.7, depth * 0.45, '#FFFFFF', 0.5),
    tag('feComposite', { in: 'light', in2: 'SourceGraphic', operator: 'atop', result: 'lit' }),
    tag('feComposite', { in: 'shade', in2: 'lit', operator: 'atop' }),
  ],
);

/** Rounds a flat drawing off as one solid, `depth` deep. */
export const puffed = (drawing, depth = 4) => group({ filter: rounding(depth) }, drawing);

const skin = (colour) => linear([lighter(colour, 0.16), colour, darker(colour, 0.07)], -0.25, 1);
const depthFor = (size) => Math.max(1.5, Math.min(5, Math.round(size / 7)));

export const box = (x, y, width, height, radius, colour) =>
  puffed(rect(x, y, width, height, radius, skin(colour)), depthFor(Math.min(width, height)));
export const oval = (x, y, rx, ry, colour) =>
  puffed(ellipse(x, y, rx, ry, skin(colour)), depthFor(2 * Math.min(rx, ry)));
export const ball = (x, y, r, colour) =>
  puffed(
    circle(x, y, r, radial([lighter(colour, 0.35), colour, darker(colour, 0.12)], 0.65, 0.3, 0.8)), depthFor(2 * r),
  );
export const solid = (d, colour, depth = 4) =>
  puffed(path(d, skin(colour), { stroke: skin(colour), strokeWidth: 4, strokeLinejoin: 'round' }), depth);
export const rod = (d, colour, width) => puffed(stroke(d, colour, width), depthFor(width * 1.6));

export const shine = (d, width = 4, opacity = 0.65) => stroke(d, '#FFFFFF', width, { opacity });
export const groove = (d, colour, width = 2.5) => stroke(d, darker(colour, 0.3), width, { opacity: 0.6 });
export const dots = (points, r, colour) => points.map(([x, y]) => circle(x, y, r, colour));
export const balls = (points, r, colour) => points.map(([x, y]) => ball(x, y, r, colour));

/** `count` drawings, one for each x from `first` in steps of `step`. */
export const row = (count, first, step, draw) => Array.from({ length: count }, (_, n) => draw(first + n * step, n));

/** Puts the middle of an icon-sized drawing at (x, y). */
export const put = (drawing, x, y, scale = 1, turn = 0) => at(x, y, { scale, turn }, at(-80, -80, {}, drawing));
export const turned = (turn, ...drawing) => put(drawing, 80, 80, 1, turn);
export const mirrored = (drawing) => [drawing, at(160, 0, { flip: true }, drawing)];

export const twinkle = (x, y, size = 10, colour = '#FFF6B8') =>
  at(x, y, { scale: size / 10 }, path('M0 -10 Q1.5 -1.5 10 0 Q1.5 1.5 0 10 Q-1.5 1.5 -10 0 Q-1.5 -1.5 0 -10Z', colour, {
    stroke: '#FFC933', strokeWidth: 1, strokeLinejoin: 'round',
  }));

export const steam = (x, y, count = 2) =>
  row(count, x - (count - 1) * 10, 20, (left) => shine(`M${left} ${y} q-7 -7 0 -14 q7 -7 0 -14`, 5, 0.9));
