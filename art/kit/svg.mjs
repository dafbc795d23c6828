// The few words that every drawing is written in. Drawings are SVG text in canvas pixels, y down.

/**
 * A sprite `width` by `height` canvas pixels large. Options: `border` [left, top, right, bottom] makes it a
 * nine-slice; `pivot` [x, y] is the point of the drawing that a rig or a room places; `density` is texture pixels
 * per canvas pixel.
 */
export const sprite = (width, height, body, options = {}) => ({ width, height, body: join(body), ...options });

const join = (body) => [body].flat(Infinity).filter(Boolean).join('');

/** One element. Attribute names are written in camel case: `strokeWidth` becomes `stroke-width`. */
export function tag(name, attributes = {}, children = '') {
  const keepsCase = /^(viewBox|stdDeviation|.*Units|.*Transform|preserveAspectRatio|baseFrequency|numOctaves)$/;
  const written = Object.entries(attributes)
    .filter(([, value]) => value !== undefined)
    .map(([key, value]) => {
      const attribute = keepsCase.test(key) ? key : key.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`);
      return ` ${attribute}="${typeof value === 'number' ? +value.toFixed(3) : value}"`;
    });
  return `<${name}${written.join('')}>${join(children)}</${name}>`;
}

/** A short name that depends only on `text`, so that equal drawings stay equal and are baked once. */
function idFor(text) {
  let hash = 2166136261;
  for (let i = 0; i < text.length; i++) hash = Math.imul(hash ^ text.charCodeAt(i), 16777619);
  return `d${(hash >>> 0).toString(36)}`;
}

/** A definition (gradient, pattern, filter, clip) that can stand wherever a colour or a reference can. */
export function definition(name, attributes, children) {
  const id = idFor(tag(name, attributes, children));
  return { markup: tag(name, { id, ...attributes }, children), toString: () => `url(#${id})` };
}

/** As `tag`, with the definitions that its attributes use written before it. */
export function shape(name, attributes, children) {
  const used = Object.values(attributes).map((value) => value?.markup).filter(Boolean);
  return (used.length ? tag('defs', {}, used) : '') + tag(name, attributes, children);
}

/** Stops are colours, spread evenly, or [offset, colour, opacity]. */
const stops = (list) => list.map((stop, n) => {
  const [offset, stopColor, stopOpacity] = Array.isArray(stop) ? stop : [n / (list.length - 1), stop];
  return tag('stop', { offset, stopColor, stopOpacity });
});

export const linear = (list, x2 = 0, y2 = 1) => definition('linearGradient', { x1: 0, y1: 0, x2, y2 }, stops(list));
export const radial = (list, cx = 0.5, cy = 0.5, r = 0.5) => definition('radialGradient', { cx, cy, r }, stops(list));

const filter = (steps) => definition('filter', { x: '-50%', y: '-50%', width: '200%', height: '200%' }, steps);
export const blur = (radius) => filter(tag('feGaussianBlur', { stdDeviation: radius }));
export const dropShadow = (dy = 4, radius = 3, opacity = 0.3, floodColor = '#5A3210') =>
  filter(tag('feDropShadow', { dx: 0, dy, stdDeviation: radius, floodColor, floodOpacity: opacity }));

export const rect = (x, y, width, height, rx, fill, more = {}) => shape('rect', { x, y, width, height, rx, fill, ...more });
export const circle = (cx, cy, r, fill, more = {}) => shape('circle', { cx, cy, r, fill, ...more });
export const ellipse = (cx, cy, rx, ry, fill, more = {}) => shape('ellipse', { cx, cy, rx, ry, fill, ...more });
export const path = (d, fill, more = {}) => shape('path', { d, fill, ...more });
export const polygon = (points, fill, more = {}) =>
  shape('polygon', { points: points.map(([x, y]) => `${+x.toFixed(2)},${+y.toFixed(2)}`).join(' '), fill, ...more });
export const stroke = (d, colour, strokeWidth, more = {}) =>
  path(d, 'none', { stroke: colour, strokeWidth, strokeLinecap: 'round', strokeLinejoin: 'round', ...more });

export const group = (attributes, ...children) => shape('g', attributes, children);
export const clipped = (outline, ...children) => group({ clipPath: definition('clipPath', {}, outline) }, children);

/** Moves a drawing to (x, y), scaled and turned (degrees, clockwise) about its own origin. */
export const at = (x, y, { scale = 1, turn = 0, flip = false } = {}, ...children) =>
  group({ transform: `translate(${x} ${y}) rotate(${turn}) scale(${flip ? -scale : scale} ${scale})` }, children);

/** A picture of the picture set, `size` wide, centred on (x, y). */
export function emoji(character, x, y, size, { turn = 0, flip = false, ...more } = {}) {
  const codes = [...character].map((c) => c.codePointAt(0).toString(16).padStart(4, '0')).join('-');
  const image = shape('image', { x: -size / 2, y: -size / 2, width: size, height: size, href: `emoji:${codes}`, ...more });
  return at(x, y, { turn, flip }, image);
}

/** `colour` moved toward `other` by `amount` (0 to 1). Colours are "#RRGGBB". */
export function mix(colour, other, amount) {
  const channel = (hex, n) => parseInt(hex.slice(1 + 2 * n, 3 + 2 * n), 16);
  const mixed = [0, 1, 2].map((n) => Math.round(channel(colour, n) * (1 - amount) + channel(other, n) * amount));
  return `#${mixed.map((value) => value.toString(16).padStart(2, '0')).join('')}`;
}
export const lighter = (colour, amount) => mix(colour, '#FFFFFF', amount);
export const darker = (colour, amount) => mix(colour, '#3A1E10', amount);
