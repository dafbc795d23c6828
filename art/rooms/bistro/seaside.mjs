// Seaside ornaments, for use in flat drawings.
import { at, circle, darker, emoji, lighter, linear, path, stroke } from '../../kit/svg.mjs';
import { noise, range } from '../../kit/iso.mjs';

export const STRAW = '#E8C068';

export const lifebuoy = (radius, colour) => [
  circle(1, 3, radius, 'none', { stroke: '#3A2038', strokeWidth: radius * 0.6, opacity: 0.2 }),
  circle(0, 0, radius, 'none', { stroke: '#FFFFFF', strokeWidth: radius * 0.6 }),
  circle(0, 0, radius, 'none', { stroke: colour, strokeWidth: radius * 0.6, strokeDasharray: (Math.PI * radius) / 4 }),
];

export const thatch = (width, height) =>
  [1, 0.62].map((reach, row) =>
    range(width / 9 - 1, (n) =>
      path(
        `M${n * 9} 0h14l-6 ${height * reach * (0.8 + 0.2 * noise(n, row))}Z`,
        row ? lighter(STRAW, noise(n) * 0.3) : darker(STRAW, 0.12),
      ),
    ),
  );

export const shipsWheel = (radius, wood, brass) => [
  range(4, (n) => at(0, 0, { turn: n * 45 }, stroke(`M${-radius * 1.3} 0H${radius * 1.3}`, wood, 5))),
  circle(0, 0, radius, 'none', { stroke: wood, strokeWidth: 9 }),
  circle(0, 0, radius * 0.28, brass),
];

export const surfboard = (length, colour, stripe) => [
  path(
    `M0 ${-length / 2}C22 ${-length / 4} 20 ${length / 4} 9 ${length / 2}H-9C-20 ${length / 4} -22 ${-length / 4} 0 ${-length / 2}Z`,
    linear([lighter(colour, 0.25), colour], 1, 0),
  ),
  stroke(`M0 ${-length * 0.42}V${length * 0.47}`, stripe, 5),
  emoji('🌺', 0, -length / 8, 24),
];

export const fishingNet = (width, height, colour) =>
  range(7, (n) => [
    stroke(`M0 0Q${width / 2} ${(height * 2 * (n + 1)) / 7} ${width} 0`, colour, 1.8),
    stroke(`M${(width * (n + 0.5)) / 7} 4V${height * Math.sin((Math.PI * (n + 0.6)) / 7.2)}`, colour, 1.8),
  ]);
