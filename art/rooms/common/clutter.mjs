// Small things that many pieces share: junk for the shabby looks, and pots, plates and greenery for the others.
import { at, circle, darker, ellipse, lighter, linear, path, rect, stroke } from '../../kit/svg.mjs';
import { ball, box, cylinder, facing, moved, noise, onFront, picture, range, roundShadow } from '../../kit/iso.mjs';

export const carton = (x, y, z, size = 46) =>
  box(x, y, z, size, size, size * 0.75, '#C9A06A', {
    radius: 1,
    top: (w, d) => rect(0, d / 2 - 5, w, 10, 0, '#EBD9AE'),
    side: (w) => rect(w / 2 - 5, 0, 10, 13, 0, '#EBD9AE'),
    front: (w, h) => rect(7, h - 16, w * 0.36, 9, 1, '#F3EAD6'),
  });

/** A cobweb that hangs from its top left corner, on a plane along x. */
export function cobweb(x, y, z, size = 50) {
  const ray = (n, reach) => `${reach * Math.cos((n * Math.PI) / 8)} ${reach * Math.sin((n * Math.PI) / 8)}`;
  const ring = (reach) => `M${ray(0, reach)}${range(4, (n) => `Q${ray(n + 0.5, reach * 0.82)} ${ray(n + 1, reach)}`).join('')}`;
  const threads = range(5, (n) => `M0 0L${ray(n, size)}`).join('') + [0.35, 0.62, 0.9].map((part) => ring(size * part)).join('');
  return onFront(x, y, z - size, size, size, stroke(threads, '#FFFFFF', 1.4, { opacity: 0.85 }));
}

/** A board nailed on, for use in a flat drawing. */
export const nailedBoard = (x, y, length, turn) =>
  at(
    x,
    y,
    { turn },
    rect(-length / 2, -10, length, 20, 2, linear(['#B99B72', '#9A7C56']), { stroke: '#75593C', strokeWidth: 1.2 }),
    [-1, 1].map((end) => circle(end * (length / 2 - 9), 0, 2, '#4A3A30')),
  );

export const dish = (food, x, y, z, size = 42) => [
  roundShadow(x + 2, y + 2, size * 0.56, z),
  cylinder(x, y, z, size * 0.36, 3, '#FFFFFF', { upper: size * 0.47 }),
  picture(food, x, y, z + size * 0.36, size),
];

export const jar = (x, y, z, colour, lid = '#FFF7E6') => [cylinder(x, y, z, 9, 22, colour), cylinder(x, y, z + 22, 9.5, 5, lid)];

export const bottle = (x, y, z, colour) => [
  cylinder(x, y, z, 7.5, 24, colour),
  cylinder(x, y, z + 24, 7.5, 8, colour, { upper: 3 }),
  cylinder(x, y, z + 32, 3, 9, colour, { lid: '#FFF0C8' }),
  facing(x, y, z, [0, 0, 0, 0], rect(-6, -14, 11, 11, 2, '#FFF7E6')),
];

export const leaf = (length, width, colour) => [
  path(
    `M0 0C${-width} ${-length * 0.3} ${-width * 0.8} ${-length * 0.8} 0 ${-length}` +
      `C${width * 0.8} ${-length * 0.8} ${width} ${-length * 0.3} 0 0Z`,
    linear([lighter(colour, 0.25), darker(colour, 0.15)], 1, 1),
  ),
  stroke(`M0 0V${-length * 0.85}`, lighter(colour, 0.4), 1.4, { opacity: 0.7 }),
];

/** Leaves that fan out from one point, the outermost first. */
export function spray(x, y, z, { length, width, spread = 70, count = 9, colour = '#4DB35E' }) {
  const turns = range(count, (n) => spread * ((2 * n) / (count - 1) - 1)).sort((a, b) => Math.abs(b) - Math.abs(a));
  const reach = length * Math.sin((Math.min(spread, 90) * Math.PI) / 180) + width / 2;
  return facing(
    x,
    y,
    z,
    [-reach, -length, reach, spread > 85 ? length * 0.6 : width / 2],
    turns.map((turn, n) =>
      at(0, 0, { turn }, leaf(length * (0.8 + 0.2 * noise(n)), width, n % 3 ? colour : darker(colour, 0.15))),
    ),
  );
}

/** A round mass of leaves, dotted with `blossom` if a colour is given. */
export function foliage(x, y, z, radius, colour = '#5DBB55', blossom) {
  const spot = (n, reach) => [Math.cos(n * 2.4) * reach * radius, Math.sin(n * 2.4) * reach * radius * 0.85];
  const tuft = (n) => {
    const [u, v] = spot(n, 0.58);
    return { v, shape: moved(u * 0.577, -u * 0.577, -v, ball(0, 0, 0, radius * 0.46, colour)) };
  };
  const bloom = (n) => {
    const [u, v] = spot(n, 0.85 * Math.sqrt((n + 0.5) / 11));
    const size = 2.5 + radius * 0.05;
    return [circle(u, v, size, blossom), ellipse(u - 1, v - 1, size * 0.4, size * 0.4, lighter(blossom, 0.65))];
  };
  return moved(
    x,
    y,
    z,
    range(8, tuft)
      .sort((a, b) => a.v - b.v)
      .map((one) => one.shape),
    ball(0, 0, radius * 0.08, radius * 0.58, lighter(colour, 0.06)),
    blossom && facing(0, 0, 0, [0, 0, 0, 0], range(11, bloom)),
  );
}

export const weeds = (x, y) => spray(x, y, 0, { length: 38, width: 6, spread: 50, count: 6, colour: '#9A9A52' });

/** The points of a rope that sags between two points. */
export const sagging = (from, to, sag, count = 12) =>
  range(count + 1, (n) => {
    const t = n / count;
    return from.map((value, axis) => value + (to[axis] - value) * t - (axis === 2 ? sag * 4 * t * (1 - t) : 0));
  });
