// The interface's colours, and the glossy, rounded forms that buttons, badges and marks share.
import { at, blur, circle, clipped, dropShadow, ellipse, group, linear, path, polygon, radial, rect, sprite, stroke } from './svg.mjs';

export const WHITE = '#FFFFFF';
export const CREAM = '#FFF7E6';
export const SAND = '#F7E3BE';
export const TAN = '#E6BE86';
export const BROWN = '#6B4226';
export const SHADOW = '#4A2810';

/** A glossy face runs from `top` to `bottom` and stands on a `lip`. */
export const GLOSS = {
  green: { top: '#94E044', bottom: '#4FB022', lip: '#35821A' },
  blue: { top: '#6CCBFF', bottom: '#2B97E8', lip: '#1A68B3' },
  orange: { top: '#FFCB52', bottom: '#FF961F', lip: '#C9680F' },
  red: { top: '#FF8A7A', bottom: '#EE4A43', lip: '#AC2B2B' },
  purple: { top: '#CB9BFF', bottom: '#9560E6', lip: '#6539AE' },
  grey: { top: '#D5D0CA', bottom: '#A9A29B', lip: '#7D766F' },
  cream: { top: '#FFFFFF', bottom: '#FCEBCB', lip: '#DDB37A' },
  gold: { top: '#FFEC80', bottom: '#FFAE1F', lip: '#D27C10' },
};

export const face = ({ top, bottom }) => linear([top, bottom]);
export const outline = (colour, strokeWidth) => ({ stroke: colour, strokeWidth, strokeLinejoin: 'round' });
export const shine = (from, to) => linear([[0, WHITE, from], [1, WHITE, to]]);
export const halo = (colour, opacity = 1) =>
  radial([[0, colour, opacity], [0.35, colour, opacity * 0.7], [0.7, colour, opacity * 0.2], [1, colour, 0]]);
export const lifted = (...drawing) => group({ filter: dropShadow(3, 2, 0.3) }, drawing);
export const times = (count, draw) => Array.from({ length: count }, (_, n) => draw(n));

/** A square sprite drawn about its centre. */
export const centred = (size, ...drawing) => sprite(size, size, at(size / 2, size / 2, {}, drawing));

/** The point `radius` away from the origin, `degrees` clockwise from straight up. */
export function polar(radius, degrees) {
  const radians = (degrees * Math.PI) / 180;
  return [+(radius * Math.sin(radians)).toFixed(2), +(-radius * Math.cos(radians)).toFixed(2)];
}

export const boxShadow = (x, y, width, height, radius, softness = 3, opacity = 0.28) =>
  rect(x, y, width, height, radius, SHADOW, { opacity, filter: blur(softness) });

/** A glossy rounded slab on its lip; `height` includes the lip. */
export function slab(x, y, width, height, radius, colours, lip = 10) {
  const top = height - lip;
  return [
    boxShadow(x + 1, y + 6, width - 2, height - 2, radius, 2.2),
    rect(x, y, width, height, radius, colours.lip),
    rect(x, y, width, top, radius, face(colours)),
    rect(x + 1.5, y + 1.5, width - 3, top - 3, radius - 1.5, 'none', { stroke: shine(0.45, 0.08), strokeWidth: 2 }),
    rect(x + 11, y + 7, width - 22, Math.min(36, top * 0.34), Math.min(18, radius * 0.6), shine(0.5, 0.14)),
  ];
}

/** A glossy disc, with a white rim when `rim` is its thickness. */
export function bead(x, y, radius, colours, rim = 0) {
  const inner = radius - rim;
  return [
    circle(x, y + 2.5, radius - 0.5, SHADOW, { opacity: 0.32, filter: blur(1.3) }),
    rim > 0 && circle(x, y, radius, WHITE),
    circle(x, y, inner, colours.lip),
    clipped(circle(x, y, inner, WHITE), circle(x, y - inner * 0.11, inner, face(colours))),
    ellipse(x, y - inner * 0.52, inner * 0.62, inner * 0.36, shine(0.5, 0.05)),
  ];
}

/** A white line drawing that stands out from a glossy face. */
export const embossed = (d, width, colours) =>
  [at(0, width * 0.25, {}, stroke(d, colours.lip, width, { opacity: 0.7 })), stroke(d, WHITE, width)];

export const starPoints = (points, outer, inner) => times(points * 2, (n) => polar(n % 2 ? inner : outer, (n * 180) / points));

/** A plump five-pointed star. */
export const star = (x, y, radius, colours) => at(x, y, { scale: radius / 50 },
  polygon(starPoints(5, 44, 23), colours.lip, outline(colours.lip, 14)),
  at(0, -1.5, {}, polygon(starPoints(5, 42, 21.5), face(colours), outline(face(colours), 9))),
  ellipse(-8, -14, 6, 12, WHITE, { opacity: 0.55, transform: 'rotate(28 -8 -14)', filter: blur(1.2) }));

/** A four-pointed glint. */
export const glint = (x, y, radius, fill = WHITE) =>
  at(x, y, { scale: radius / 10 }, path('M0-10Q1.3-1.3 10 0Q1.3 1.3 0 10Q-1.3 1.3-10 0Q-1.3-1.3 0-10Z', fill));

export const snowflake = (x, y, radius, colour = WHITE) => at(x, y, { scale: radius / 20 },
  times(6, (n) => at(0, 0, { turn: n * 60 }, stroke('M0 0V-18M-5-15L0-10L5-15', colour, 2.8))));

/** Three leaves of holly around their berries. */
export const holly = (x, y, scale = 1) => at(x, y, { scale },
  [-65, 65, 180].map((turn) => at(0, 0, { turn },
    path('M0 0Q-5-7-12-8Q-7-15-13-22Q-4-24 0-36Q4-24 13-22Q7-15 12-8Q5-7 0 0Z', linear(['#4FC06A', '#1F8246'])),
    stroke('M0-4V-28', '#A5E6A8', 1.4))),
  [[-6, 2], [6, 2], [0, -7]].map(([cx, cy]) => circle(cx, cy, 6.5, radial(['#FF9A8E', '#E5302F', '#B31E26'], 0.35, 0.3, 0.8))));
