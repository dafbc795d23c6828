// Shaded solids in isometric view. In a room, x runs down to the right, y down to the left and z up, all in canvas
// pixels. A figure is `{ svg, bounds }` or a list of figures, back to front; it knows its bounds, so it can be cropped.
import {
  at,
  blur,
  circle,
  clipped,
  darker,
  definition,
  ellipse,
  emoji,
  group,
  lighter,
  linear,
  path,
  polygon,
  radial,
  rect,
  stroke,
  tag,
} from './svg.mjs';

const COS = Math.cos(Math.PI / 6);
/** A circle of radius 1 on the ground is an ellipse with these radii. */
export const WIDE = COS * Math.SQRT2;
export const DEEP = Math.SQRT1_2;

/** Where a point of the room is in the drawing (y down). */
export const project = (x, y, z = 0) => [(x - y) * COS, (x + y) / 2 - z];

export const range = (count, make) => Array.from({ length: Math.ceil(count) }, (_, n) => make(n));

/** A number in [0, 1) that looks random and depends only on its arguments, so that every bake is the same. */
export function noise(a, b = 0) {
  const value = Math.sin(a * 127.1 + b * 311.7 + 1.3) * 43758.5453;
  return value - Math.floor(value);
}

function figure(svg, points, margin = 1) {
  const xs = points.map(([x]) => x);
  const ys = points.map(([, y]) => y);
  const bounds = [Math.min(...xs) - margin, Math.min(...ys) - margin, Math.max(...xs) + margin, Math.max(...ys) + margin];
  return { svg: [svg].flat(Infinity).filter(Boolean).join(''), bounds };
}

const corners = ([left, top, right, bottom]) => [
  [left, top],
  [right, bottom],
];

/** Any number of figures as one. */
export function merged(...figures) {
  const all = figures.flat(Infinity).filter(Boolean);
  return figure(
    all.map((one) => one.svg),
    all.flatMap((one) => corners(one.bounds)),
    0,
  );
}

function transformed([dx, dy], { scale = 1, flip = false }, figures) {
  const { svg, bounds } = merged(figures);
  const points = corners(bounds).map(([x, y]) => [dx + x * (flip ? -scale : scale), dy + y * scale]);
  return figure(at(dx, dy, { scale, flip }, svg), points, 0);
}

export const moved = (x, y, z, ...figures) => transformed(project(x, y, z), {}, figures);
export const scaled = (scale, ...figures) => transformed([0, 0], { scale }, figures);
/** Swaps x and y: what faced down to the left now faces down to the right. */
export const mirrored = (...figures) => transformed([0, 0], { flip: true }, figures);

export function translucent(opacity, ...figures) {
  const { svg, bounds } = merged(figures);
  return { svg: group({ opacity }, svg), bounds };
}

/** A flat drawing that faces the viewer, with its origin at a point of the room. */
export const facing = (x, y, z, bounds, ...svg) => moved(x, y, z, figure(svg, corners(bounds)));

/** A drawing is SVG text, or a surface: a function that covers a width and a height, and is cut off at their edge. */
const covering = (drawings, width, height) =>
  drawings
    .flat(Infinity)
    .map((drawing) =>
      typeof drawing === 'function' ? clipped(rect(0, 0, width, height, 0, '#000'), drawing(width, height)) : drawing,
    );

function plane([ox, oy], [ax, ay], [bx, by], width, height, drawings) {
  const points = [
    [0, 0],
    [width, 0],
    [0, height],
    [width, height],
  ].map(([u, v]) => [ox + u * ax + v * bx, oy + u * ay + v * by]);
  const transform = `matrix(${[ax, ay, bx, by, ox, oy].map((value) => +value.toFixed(4)).join(' ')})`;
  return figure(group({ transform }, covering(drawings, width, height)), points, 4);
}

/** A flat drawing on an upright plane that runs along x, from (x, y, z) upward. Its own origin is its top left. */
export const onFront = (x, y, z, width, height, ...drawings) =>
  plane(project(x, y, z + height), [COS, 0.5], [0, 1], width, height, drawings);
/** The same on a plane that runs along y. */
export const onSide = (x, y, z, depth, height, ...drawings) =>
  plane(project(x, y + depth, z + height), [COS, -0.5], [0, 1], depth, height, drawings);
/** The same, lying flat. */
export const onTop = (x, y, z, width, depth, ...drawings) =>
  plane(project(x, y, z), [COS, 0.5], [-COS, 0.5], width, depth, drawings);

const SHADE = '#3A2038';
const sinking = linear([
  [0, SHADE, 0.1],
  [0.25, SHADE, 0],
  [1, SHADE, 0.16],
]);
const rounded = (colour) =>
  linear(
    [
      [0, colour],
      [0.25, lighter(colour, 0.22)],
      [0.6, colour],
      [1, darker(colour, 0.3)],
    ],
    1,
    0,
  );

/** The front edge of a rounded rectangle on the ground, from its leftmost point on screen to its rightmost. */
function frontEdge(x, y, width, depth, radius) {
  const arc = (cx, cy, from, to) =>
    range(7, (n) => {
      const angle = ((from + ((to - from) * n) / 6) * Math.PI) / 180;
      return [cx + radius * Math.cos(angle), cy + radius * Math.sin(angle)];
    });
  return [
    ...arc(x + radius, y + depth - radius, 135, 90),
    ...arc(x + width - radius, y + depth - radius, 90, 0),
    ...arc(x + width - radius, y + radius, 0, -45),
  ];
}

/**
 * A box with rounded upright edges, lit from the left. Options: `radius`; `lid`, the colour of its top; `puff`, which
 * swells it like a cushion; and drawings or surfaces for its `front`, `side` and `top`.
 */
export function box(x, y, z, width, depth, height, colour, options = {}) {
  const { lid = lighter(colour, 0.2), puff = 0, front, side, top } = options;
  const radius = Math.min(options.radius ?? 4, width / 2, depth / 2);
  const edge = frontEdge(x, y, width, depth, radius);
  const outline = [...edge.map(([u, v]) => project(u, v, z)), ...edge.reverse().map(([u, v]) => project(u, v, z + height))];
  const [corner] = project(x + width, y + depth);
  const turn = { gradientUnits: 'userSpaceOnUse', x1: corner - radius - 1, x2: corner + radius + 1, y1: 0, y2: 0 };
  const across = (from, to) =>
    definition('linearGradient', turn, [tag('stop', { offset: 0, ...from }), tag('stop', { offset: 1, ...to })]);
  const walls = across({ stopColor: colour }, { stopColor: darker(colour, 0.2) });
  const swell = (paint) => (puff ? { stroke: paint, strokeWidth: puff, strokeLinejoin: 'round' } : {});
  const faces = [
    front && onFront(x, y + depth, z, width, height, front).svg,
    side && onSide(x + width, y, z, depth, height, side, rect(0, 0, depth, height, 0, SHADE, { opacity: 0.17 })).svg,
  ];
  const lidShape = (fill, more) => rect(0, 0, width, depth, radius, fill, more);
  const sheen = linear([lighter(lid, 0.18), lid], 1, 1);
  return merged(
    figure(
      [
        polygon(outline, walls, swell(walls)),
        (front || side) && clipped(polygon(outline, '#000'), faces),
        height > 14 && !puff && polygon(outline, sinking),
      ],
      outline,
      1 + puff / 2,
    ),
    onTop(
      x,
      y,
      z + height,
      width,
      depth,
      lidShape(sheen, swell(sheen)),
      top && clipped(lidShape('#000'), covering([top], width, depth)),
      !puff && lidShape('none', { stroke: lighter(lid, 0.45), strokeWidth: 1.6, opacity: 0.8 }),
    ),
  );
}

/** An upright cylinder about (x, y). Options: `upper` radius, for a cone; `lid` colour; a `top` surface; `ribs`. */
export function cylinder(x, y, z, radius, height, colour, options = {}) {
  const { upper = radius, lid = lighter(colour, 0.22), top, ribs } = options;
  const [a, b] = [radius * WIDE, upper * WIDE];
  const body = `M${-b} ${-height}L${-a} 0A${a} ${radius * DEEP} 0 0 0 ${a} 0L${b} ${-height}Z`;
  const rib = (n) => {
    const [cos, sin] = [Math.cos(((n + 0.5) * Math.PI) / 9), Math.sin(((n + 0.5) * Math.PI) / 9)];
    return stroke(
      `M${a * cos} ${radius * DEEP * sin - 1}L${b * cos} ${upper * DEEP * sin - height}`,
      ribs,
      1 + radius * sin * 0.11,
      { opacity: 0.75, strokeLinecap: 'butt' },
    );
  };
  const reach = Math.max(a, b);
  return merged(
    facing(
      x,
      y,
      z,
      [-reach, Math.min(-height - upper * DEEP, -radius * DEEP), reach, radius * DEEP],
      path(body, rounded(colour)),
      ribs && range(9, rib),
      ellipse(0, -height, b, upper * DEEP, linear([lighter(lid, 0.2), lid], 1, 1), {
        stroke: lighter(lid, 0.35),
        strokeWidth: 1.2,
      }),
    ),
    top && {
      svg: onTop(
        x - upper,
        y - upper,
        z + height,
        upper * 2,
        upper * 2,
        clipped(circle(upper, upper, upper, '#000'), covering([top], upper * 2, upper * 2)),
      ).svg,
      bounds: facing(x, y, z + height, [0, 0, 0, 0]).bounds,
    },
  );
}

export const glossy = (colour) =>
  radial(
    [
      [0, lighter(colour, 0.45)],
      [0.55, colour],
      [1, darker(colour, 0.25)],
    ],
    0.35,
    0.28,
    0.8,
  );

export const ball = (x, y, z, radius, colour) =>
  facing(x, y, z, [-radius, -radius, radius, radius], circle(0, 0, radius, glossy(colour)));

/** Half an egg standing on (x, y, z), with an optional surface. */
export function dome(x, y, z, radius, height, colour, surface) {
  const [a, b] = [radius * WIDE, radius * DEEP];
  const outline = `M${-a} 0A${a} ${height} 0 0 1 ${a} 0A${a} ${b} 0 0 1 ${-a} 0Z`;
  const light = radial(
    [
      [0, '#FFFFFF', 0.4],
      [0.5, '#FFFFFF', 0],
      [0.55, SHADE, 0],
      [1, SHADE, 0.35],
    ],
    0.35,
    0.28,
    0.8,
  );
  return facing(
    x,
    y,
    z,
    [-a, -height, a, b],
    path(outline, colour),
    surface && clipped(path(outline, '#000'), at(-a, -height, {}, surface(2 * a, height + b))),
    path(outline, light),
  );
}

/** A pole, rope or rail through points of the room. */
export function rod(points, thickness, colour) {
  const flat = points.map((point) => project(...point));
  const line = `M${flat.map((point) => point.map((value) => value.toFixed(1)).join(' ')).join('L')}`;
  return figure(
    [
      stroke(line, darker(colour, 0.14), thickness),
      at(-thickness / 6, -thickness / 8, {}, stroke(line, lighter(colour, 0.16), thickness / 2)),
    ],
    flat,
    thickness / 2 + 1,
  );
}

/** A flat polygon through points of the room. */
export function sheet(points, fill, more = {}) {
  const flat = points.map((point) => project(...point));
  return figure(polygon(flat, fill, { strokeLinejoin: 'round', ...more }), flat, 3);
}

/** An outline (SVG path data) sawn out of a board that runs along x, with drawings or surfaces on its face. */
export function cutout(x, y, z, width, height, thickness, outline, colour, ...drawings) {
  const layer = (offset, ...svg) => onFront(x, y + offset, z, width, height, svg);
  return merged(
    range(thickness / 1.5, (n) => layer(n * 1.5, path(outline, darker(colour, 0.22)))),
    layer(
      thickness,
      path(outline, linear([lighter(colour, 0.16), colour])),
      clipped(path(outline, '#000'), covering(drawings, width, height)),
      stroke(outline, lighter(colour, 0.35), 1.5, { opacity: 0.7 }),
    ),
  );
}

/** The soft shadow under something with a rectangular foot. */
export const shadow = (x, y, width, depth, radius = 10) =>
  onTop(
    x - 12,
    y - 12,
    0,
    width + 36,
    depth + 32,
    rect(10, 10, width + 14, depth + 10, radius, SHADE, { opacity: 0.3, filter: blur(5) }),
  );

/** The soft shadow under something round. */
export const roundShadow = (x, y, radius, z = 0) =>
  facing(
    x,
    y,
    z,
    [-radius * WIDE, -radius * DEEP, radius * WIDE, radius * DEEP],
    ellipse(
      0,
      0,
      radius * WIDE,
      radius * DEEP,
      radial([
        [0, SHADE, 0.34],
        [0.6, SHADE, 0.22],
        [1, SHADE, 0],
      ]),
    ),
  );

export const glow = (x, y, z, radius, colour = '#FFE9A0') =>
  facing(
    x,
    y,
    z,
    [-radius, -radius, radius, radius],
    circle(
      0,
      0,
      radius,
      radial([
        [0, colour, 0.8],
        [0.45, colour, 0.3],
        [1, colour, 0],
      ]),
    ),
  );

/** A picture of the picture set, centred on a point of the room. */
export const picture = (character, x, y, z, size, options) =>
  facing(x, y, z, [-size / 2, -size / 2, size / 2, size / 2], emoji(character, 0, 0, size, options));

/** A picture that stands on a point of the room. */
export const prop = (character, x, y, z, size, options) => [
  roundShadow(x, y, size * 0.34, z),
  picture(character, x, y, z + size * 0.36, size, options),
];
