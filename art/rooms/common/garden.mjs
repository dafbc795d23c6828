// What stands outside both restaurants: parasols, paving and gateways.
import { darker, emoji, lighter, linear, mix, stroke } from '../../kit/svg.mjs';
import { ball, box, cutout, onFront, range, rod, roundShadow, sheet } from '../../kit/iso.mjs';
import { wear } from '../surfaces.mjs';
import { cobweb, nailedBoard, weeds } from './clutter.mjs';

/** The canopy of a parasol whose rim is at `z`. `missing` lists the panels that have torn away. */
export function canopy(z, radius, colours, { panels = 12, rise = 52, hem = 13, missing = [] } = {}) {
  const point = (n, reach, height) => {
    const angle = (2 * Math.PI * n) / panels + Math.PI / 4;
    return [reach * radius * Math.cos(angle), reach * radius * Math.sin(angle), z + height];
  };
  const rib = (n) => [point(n, 0, rise), point(n, 0.35, rise * 0.86), point(n, 0.7, rise * 0.5), point(n, 1, 0)];
  const depth = (n) => Math.cos((2 * Math.PI * (n + 0.5)) / panels);
  const panel = (n) => {
    if (missing.includes(n)) return rod(rib(n), 2.5, '#77705F');
    const light = Math.sin((2 * Math.PI * (n + 0.5)) / panels);
    const own = colours[n % colours.length];
    const colour = light > 0 ? lighter(own, light * 0.14) : darker(own, -light * 0.14);
    const flap = range(7, (k) => point(n + k / 6, 1, -hem * Math.sqrt(Math.sin((k * Math.PI) / 6.001))));
    return [
      sheet(flap, darker(colour, 0.1)),
      sheet([...rib(n), ...rib(n + 1).reverse()], linear([lighter(colour, 0.18), colour]), {
        stroke: mix(colour, own, 0.5),
        strokeWidth: 1,
      }),
    ];
  };
  return [
    range(panels, (n) => n)
      .sort((a, b) => depth(a) - depth(b))
      .map(panel),
    ball(0, 0, z + rise + 4, 6, colours[0]),
  ];
}

/** A flat stretch of paving or decking. */
export const paving = (x, y, width, depth, colour, surface, radius = 10) =>
  box(x, y, -6, width, depth, 6, colour, { radius, top: surface });

/** The sign over a gateway: `outline` is one of the shared outlines. */
export function signboard(z, outline, colour, border, emblems) {
  const [w, h] = [190, 86];
  return cutout(
    -w / 2,
    8,
    z,
    w,
    h,
    9,
    outline(w, h),
    colour,
    stroke(outline(w, h), border, 14),
    emblems.map((emblem, n) => emoji(emblem, w / 2 + (n - 1) * 52, n === 1 ? 46 : 54, n === 1 ? 60 : 36)),
  );
}

export const GATE_REACH = 100;
export const bothPosts = (post) => [-GATE_REACH, GATE_REACH].map((x) => [roundShadow(x + 4, 4, 34), post(x)]);

/** The points of an arch that springs from both posts at `z`. */
export const archway = (z, rise, count = 16) =>
  range(count + 1, (n) => [-GATE_REACH * Math.cos((Math.PI * n) / count), 0, z + rise * Math.sin((Math.PI * n) / count)]);

export const ruinedGate = (style) => [
  bothPosts((x) => [box(x - 9, -9, 0, 18, 18, x < 0 ? 250 : 190, style.wood, { front: wear }), weeds(x + 8, 16)]),
  rod(
    [
      [-GATE_REACH - 14, 10, 240],
      [GATE_REACH + 14, 10, 180],
    ],
    13,
    style.wood,
  ),
  cobweb(-GATE_REACH + 8, 10, 228, 52),
  rod(
    [
      [-10, 12, 208],
      [-10, 12, 180],
    ],
    2,
    '#4A3A30',
  ),
  onFront(-60, 12, 110, 140, 100, nailedBoard(72, 44, 110, 24), nailedBoard(64, 62, 104, 24)),
];
