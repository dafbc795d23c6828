// The parts that every person is put together from. The origin is the middle of the face, which is 100 wide.
import {
  at, blur, circle, clipped, darker, definition, ellipse, group, lighter, mix, path, rect, stroke, tag,
} from '../../kit/svg.mjs';
import { SHADOW, WHITE, halo } from '../../kit/gloss.mjs';

export const NECK = [0, 44];
export const SHOULDER = [33, 66];
export const HIP = [16, 122];
export const ARM_LENGTH = 48;
export const SOLES = 166;

const INK = '#3B2218';

/** Colours the band just inside an outline, on the side that moving it by (dx, dy) uncovers. */
const innerEdge = (result, dx, dy, softness, floodColor, floodOpacity) => [
  tag('feGaussianBlur', { in: 'SourceAlpha', stdDeviation: softness }),
  tag('feOffset', { dx, dy, result: 'moved' }),
  tag('feFlood', { floodColor, floodOpacity }),
  tag('feComposite', { in2: 'moved', operator: 'out', result }),
];

/** Rounds flat shapes into clay, lit from the upper left; `depth` is how far in the shading reaches. */
export const clay = (depth, ...shapes) => group({
  filter: definition('filter', { x: '-30%', y: '-100%', width: '160%', height: '300%', colorInterpolationFilters: 'sRGB' }, [
    innerEdge('shade', -depth * 0.45, -depth * 0.8, depth * 0.8, '#5E2434', 0.34),
    innerEdge('light', depth * 0.4, depth * 0.6, depth * 0.5, '#FFF6E0', 0.36),
    tag('feComposite', { in: 'shade', in2: 'SourceGraphic', operator: 'atop', result: 'shaded' }),
    tag('feComposite', { in: 'light', in2: 'shaded', operator: 'atop' }),
  ]),
}, shapes);

export const mirrored = (...drawing) => [drawing, at(0, 0, { flip: true }, drawing)];
const balls = (list, colour) => list.map(([x, y, r]) => clay(r * 0.4, circle(x, y, r, colour)));

const FACE = 'M-51-4C-51-40-28-52 0-52S51-40 51-4C51 30 30 48 0 48S-51 30-51-4Z';
const CROWN = 'M-53 6C-66-44-36-66 0-66S66-44 53 6';
const FRINGES = {
  swept: `${CROWN}C46-8 30-18 18-36C2-22-38-26-53 6Z`,
  parted: `${CROWN}C44-20 14-22 0-40C-14-22-44-20-53 6Z`,
  bangs: `${CROWN}Q47-6 44-22Q30-19 17-21L13-31L9-21Q-20-18-44-22Q-47-6-53 6Z`,
  quiff: 'M-51 2C-62-30-52-52-34-58C-24-78 18-76 40-70Q38-64 34-60C56-54 60-26 51 2Q44-8 41-29C20-22-14-38-38-30Q-44-10-51 2Z',
};
const fringe = (name) => (colour) => [
  clipped(path(FACE, WHITE), at(0, 4, {}, path(FRINGES[name], SHADOW, { opacity: 0.22, filter: blur(2.5) }))),
  clay(7, path(FRINGES[name], colour)),
  stroke('M-38-41Q-28-55-8-57', lighter(colour, 0.5), 4, { opacity: 0.55, filter: blur(1.2) }),
];
const mane = (d) => (colour) => clay(8, path(d, darker(colour, 0.12)));

/** What each hairstyle puts behind the face and in front of it. */
const HAIR = {
  short: { front: fringe('quiff') },
  cropped: { front: fringe('bangs') },
  bob: { back: mane('M-56-20C-74 30-62 50-40 50Q-26 50-22 30H22Q26 50 40 50C62 50 74 30 56-20Z'), front: fringe('bangs') },
  long: { back: mane('M-56-20C-58 10-74 30-66 52Q-62 70-44 68Q-26 62-24 30H24Q26 62 44 68Q62 70 66 52C74 30 58 10 56-20Z'), front: fringe('swept') },
  bun: { back: (colour) => balls([[0, -66, 21]], colour), front: fringe('parted') },
  pigtails: { back: (colour) => balls([[-52, -44, 22], [52, -44, 22]], colour), front: fringe('parted') },
  plaits: { back: (colour) => mirrored(balls([[50, 56, 9], [51, 42, 12], [50, 25, 14]], colour)), front: fringe('swept') },
  curls: {
    back: (colour) => mirrored(balls([[53, -12, 16], [50, -36, 19], [30, -54, 20], [0, -58, 20]], colour)),
    front: (colour) => balls([[-40, -29, 13], [40, -29, 13], [-22, -40, 16], [22, -40, 16], [0, -43, 17]], colour),
  },
  bald: { front: (colour) => mirrored(balls([[49, -12, 10], [46, -25, 11]], colour)) },
};

/** A head without its expression, which lies over it. */
export const head = ({ skin, hair, hairColour, wears = [] }) => [
  HAIR[hair].back?.(hairColour),
  mirrored(clay(3, ellipse(51, 9, 9, 11, skin)), ellipse(53, 9, 3.5, 5.5, mix(skin, '#C0503C', 0.3))),
  clay(9, path(FACE, skin)),
  mirrored(ellipse(32, 21, 15, 11, halo('#FF5F66', 0.5))),
  HAIR[hair].front(hairColour),
  wears,
  clay(2.5, ellipse(0, 15, 6.5, 5, mix(skin, '#E8705A', 0.25))),
];

export const backOfHead = ({ skin, hair, hairColour, wears }) => [
  mirrored(clay(3, ellipse(51, 9, 9, 11, skin))),
  clay(10, path(`${CROWN}C48 34 26 44 0 44S-48 34-53 6Z`, hairColour)),
  stroke('M0-40V40', darker(hairColour, 0.3), 2),
  HAIR[hair].back?.(hairColour),
  wears,
];

const openEyes = [-21, 21].map((x) => [
  ellipse(x, 3, 9.3, 10.3, WHITE), ellipse(x * 0.96, 3.4, 7.2, 8.8, '#5E3620'), ellipse(x * 0.96, 2.8, 5.4, 6.6, '#24120C'),
  circle(x * 0.96 - 2.4, -0.6, 2.7, WHITE), circle(x * 0.96 + 2.6, 7, 1.2, WHITE),
  stroke(`M${x - 9.3} 1C${x - 7}-10 ${x + 7}-10 ${x + 9.3} 1`, INK, 2.2),
]);
const brows = (d) => mirrored(stroke(d, '#5A3522', 3, { opacity: 0.8 }));
const grin = (width, depth) => {
  const mouth = path(`M${-width} 26Q0 29 ${width} 26C${width} ${26 + depth} ${-width} ${26 + depth} ${-width} 26Z`, '#7E2230');
  return [mouth, clipped(mouth, ellipse(0, 27 + depth * 0.75, width * 0.65, depth * 0.3, '#FF7F86'))];
};

export const EXPRESSIONS = {
  calm: [openEyes, brows('M14-14Q21-18 29-14'), grin(10, 12)],
  blink: [mirrored(stroke('M12 4Q21 10 30 4', INK, 3)), brows('M14-13Q21-17 29-13'), grin(10, 12)],
  happy: [mirrored(stroke('M12 6Q21-7 30 6', INK, 3.8)), brows('M14-15Q21-20 29-15'), grin(14, 20)],
  worried: [openEyes, brows('M12-18Q20-13 30-12'), stroke('M-9 34Q0 26 9 34', '#7E2230', 3.6)],
};

const TORSO = 'M-14 46C-34 48-42 58-43 80L-44 118Q-44 132-30 132H30Q44 132 44 118L43 80C42 58 34 48 14 46Z';

/** A torso in its shirt; `print` is on the cloth, `outfit` is worn over it. */
export const torso = ({ skin, shirt, print = [], outfit = [] }) => [
  clay(9, path(TORSO, shirt), clipped(path(TORSO, WHITE), print)),
  path('M-13 36V48Q0 64 13 48V36Z', darker(skin, 0.16)),
  outfit,
];

/** An arm hanging from its shoulder, which is the origin. */
export const arm = ({ skin, shirt, sleeve = shirt }) => [
  clay(4, circle(0, ARM_LENGTH, 11.5, skin), ellipse(-9, ARM_LENGTH - 2, 5, 6.5, skin)),
  clay(5, path('M-12 0A12 12 0 0 1 12 0L11.5 36Q0 41-11.5 36Z', sleeve)),
  clay(2, rect(-12.5, 32, 25, 8, 4, lighter(sleeve, 0.35))),
];

/** A leg hanging from its hip, which is the origin. */
export const leg = ({ trousers = '#4A4F73' }) => [
  clay(5, rect(-12, -6, 24, 42, 10, trousers)),
  clay(4, path('M-14 40C-14 25 16 25 16 40Q16 44 11 44H-10Q-14 44-14 40Z', '#8A4A2B')),
];

/** A whole person, standing still. `arms` are degrees raised from hanging, left and right; `holds` is in the right hand. */
export const figure = (person, { mood = 'calm', arms = [14, 14], holds = [], legs = true } = {}) => [
  legs && mirrored(at(...HIP, {}, leg(person))),
  torso(person),
  head(person),
  EXPRESSIONS[mood],
  at(-SHOULDER[0], SHOULDER[1], { turn: arms[0], flip: true }, arm(person)),
  at(...SHOULDER, { turn: -arms[1] }, at(0, ARM_LENGTH, { turn: arms[1] }, holds), arm(person)),
];
