// The restaurant as seen from the street, and what stands around it. Each thing has its origin on the ground.
import {
  at, blur, circle, clipped, darker, ellipse, emoji, lighter, linear, mix, path, radial, rect, stroke,
} from '../../kit/svg.mjs';
import { CREAM, SHADOW, WHITE, halo, holly, outline, polar, times } from '../../kit/gloss.mjs';
import { clay, mirrored } from '../characters/figure.mjs';

/** A number from 0 to 1 that looks random but depends only on `n`. */
export const scatter = (n) => Math.abs(Math.sin(n * 12.9898 + 4.1) * 43758.5453) % 1;

const LOVELY = { wall: '#FFEBC8', paint: '#3FB8AC', roof: '#E9805A', stripe: '#F2635A', cloth: CREAM, wood: '#C5854A', glass: '#FFE09A' };
const PALETTES = {
  lovely: LOVELY,
  christmas: { ...LOVELY, paint: '#2F9A62', roof: '#B85450', stripe: '#DC3C3C', glass: '#FFD070' },
  shabby: { ...Object.fromEntries(Object.entries(LOVELY).map(([name, colour]) => [name, mix(colour, '#8F8880', 0.6)])), glass: '#59606E' },
};

/** Shading for what comes by the dozen, where `clay` would make a large picture slow to bake. */
const sunlit = (colour) => radial([mix(colour, '#FFF8C8', 0.32), colour, darker(colour, 0.24)], 0.36, 0.28, 0.8);

export const groundShadow = (x, y, radius) => ellipse(x, y, radius, radius * 0.2, halo(SHADOW, 0.4));

export const cloud = (x, y, scale, colour = WHITE) => at(x, y, { scale },
  path('M-70 20a22 22 0 0 1 6-43a38 38 0 0 1 72-12a30 30 0 0 1 46 15a21 21 0 0 1 8 40Z', linear([colour, colour, mix(colour, '#8FC4EE', 0.3)]), { opacity: 0.92 }));

export const bush = (x, y, scale, colour = '#6CC04A') => at(x, y, { scale },
  [[0, -52, 42], [-42, -28, 34], [42, -28, 34], [0, -22, 32]].map(([cx, cy, r]) => circle(cx, cy, r, sunlit(colour))));

export const tree = (x, y, scale, colour = '#62B847') => at(x, y, { scale }, clay(5, rect(-12, -120, 24, 122, 8, '#96613A')),
  [[0, -232, 62], [-52, -176, 54], [52, -176, 54], [0, -148, 54]].map(([cx, cy, r]) => circle(cx, cy, r, sunlit(colour))));

export const palm = (x, y, scale) => at(x, y, { scale }, groundShadow(0, 0, 60),
  times(9, (n) => rect(-17 + n * 0.6 - n * n * 0.45, -40 - n * 35, 34 - n * 1.2, 42, 9, sunlit('#B98550'))),
  at(-32, -322, {}, mirrored([28, -12, -52].map((turn) => at(0, 0, { turn },
    path('M0 0C40-56 120-44 152 22L118 2L112-12L100-4L76-8L68-22L58-8Q26-8 0 0Z', sunlit('#4DB552'))))),
  [[-14, 8], [14, 10], [0, 22]].map(([cx, cy]) => circle(cx, cy, 14, sunlit('#8A5632')))));

/** A café table with `dishes` on its cloth. */
export const table = (x, y, scale, dishes, cloth = LOVELY.stripe) => {
  const drape = path('M-120-118A120 30 0 0 1 120-118L126-70Q0-26-126-70Z', cloth);
  return at(x, y, { scale }, groundShadow(0, 0, 130), clay(4, rect(-9, -80, 18, 76, 4, '#8A5632'), ellipse(0, -4, 52, 11, '#8A5632')),
    clay(8, drape, clipped(drape, times(6, (n) => rect(-114 + n * 42, -150, 20, 120, 0, WHITE, { opacity: 0.75 })))),
    clay(4, ellipse(0, -118, 120, 30, '#FFFBF2')),
    dishes.map((dish, n) => at((n - (dishes.length - 1) / 2) * 74, -112 + (n % 2) * 8, {}, groundShadow(0, -2, 42), emoji(dish, 0, -36, 84))));
};

function roof({ roof: colour, wall, glass }) {
  const slope = path('M-410-470L-340-630H340L410-470Z', colour);
  const tiles = times(5, (row) => times(17, (n) =>
    path(`M${-442 + n * 52 - (row % 2) * 26} ${-522 - row * 34}h52v26a26 24 0 0 1-52 0Z`,
      linear([darker(colour, 0.15), lighter(colour, 0.05 + 0.15 * scatter(row * 17 + n))]), outline(darker(colour, 0.22), 2))));
  return [
    clay(6, rect(200, -700, 64, 90, 4, darker(colour, 0.12))), clay(4, rect(190, -712, 84, 24, 8, wall)),
    slope, clipped(slope, tiles),
    clay(4, rect(-352, -642, 704, 22, 11, darker(colour, 0.1))), clay(4, rect(-422, -482, 844, 24, 12, wall)),
    mirrored(clay(5, path('M168-510V-562A42 42 0 0 1 252-562V-510Z', wall)), path('M182-520V-562A28 28 0 0 1 238-562V-520Z', glass),
      stroke('M210-590V-520M182-556H238', wall, 5)),
  ];
}

function shopWindow(x, { paint, glass, wood }, goods) {
  const pane = rect(-104, -300, 208, 190, 8, radial([lighter(glass, goods.length ? 0.6 : 0.1), glass], 0.5, 0.5, 0.7));
  return at(x, 0, {}, clay(5, rect(-118, -314, 236, 218, 14, paint)), pane, clipped(pane,
    [-190, -118].map((y) => rect(-104, y, 208, 8, 0, wood)),
    goods.map((good, n) => emoji(good, -66 + (n % 3) * 66, n < 3 ? -217 : -145, 60)),
    path('M-80-100L20-300H56L-44-100ZM-26-100L74-300H86L-14-100Z', WHITE, { opacity: 0.16 })),
  clay(4, rect(-128, -106, 256, 18, 8, CREAM)));
}

const door = ({ paint, glass, wall }) => [
  clay(5, rect(-86, -310, 172, 310, 10, lighter(wall, 0.4))), clay(8, rect(-72, -300, 144, 296, 8, paint)),
  path('M-48-132V-208A48 48 0 0 1 48-208V-132Z', radial([lighter(glass, 0.4), glass]), outline(darker(paint, 0.25), 5)),
  stroke('M0-256V-132M-48-196H48', darker(paint, 0.25), 5), rect(-48, -92, 96, 66, 8, darker(paint, 0.14)),
  clay(2, circle(54, -112, 8, '#FFC83D')), clay(4, rect(-108, -10, 216, 24, 8, '#DCCBB4')),
];

/** `torn` lists the stripes that hang in rags. */
const awning = ({ stripe, cloth }, torn) => [
  rect(-376, -330, 752, 70, 10, SHADOW, { opacity: 0.28, filter: blur(9) }),
  times(13, (n) => {
    const colour = n % 2 ? cloth : stripe;
    const left = -416 + n * 64;
    const hem = torn.includes(n) ? `M${left}-326h64l-10 ${14 + n * 3}l-14-22l-16 16l-10-18l-14 8Z` : `M${left}-326h64v16a32 30 0 0 1-64 0Z`;
    return [
      path(`M${-377 + n * 58}-408h58L${left + 64}-325h-64Z`, linear([darker(colour, 0.12), lighter(colour, 0.15)])),
      path(hem, linear([colour, darker(colour, 0.1)])),
    ];
  }),
];

/** Three feathers fanned out: the restaurant's emblem, 100 high. */
export const plume = (colours) => [-38, 38, 0].map((turn, n) => at(0, 44, { turn, scale: turn ? 0.82 : 1 },
  clay(5, path('M0-8C-26-30-24-72 2-98C14-84 20-70 20-58L10-52L20-48C18-32 12-18 0-8Z', colours[n])), stroke('M0 4Q-3-40 1-78', CREAM, 3)));
export const PLUME_COLOURS = ['#3FB8AC', '#FFB92E', '#F2635A'];

const sign = ({ paint, cloth, wood, stripe }, turn) => at(0, -478, { turn },
  clay(6, circle(0, 0, 92, wood)), clay(5, circle(0, 0, 78, lighter(cloth, 0.3))),
  at(0, 4, { scale: 1.15 }, plume([paint, turn ? wood : PLUME_COLOURS[1], stripe])));

const flowerBox = (x, colours) => at(x, -44, {},
  times(7, (n) => circle(-96 + n * 32, -20 - (n % 2) * 8, 21, sunlit('#58B04A'))),
  times(8, (n) => at(-98 + n * 28, -24 - scatter(n + x) * 18, {},
    times(5, (k) => circle(...polar(7, k * 72), 6, ['#FF7FA0', WHITE, '#FFD24A'][n % 3])), circle(0, 0, 4, '#F59A23'))),
  clay(5, rect(-116, -12, 232, 40, 8, colours.wood)));

const plank = (x, y, length, turn) => at(x, y, { turn },
  clay(4, rect(-length / 2, -17, length, 34, 4, '#AD8A62')), mirrored(circle(length / 2 - 16, 0, 3.5, '#5C4A3C')));

const neglect = [
  plank(-232, -215, 260, -14), plank(-232, -165, 250, 9), plank(232, -190, 270, 24), plank(232, -190, 270, -22), plank(0, -110, 190, -8),
  path('M-130-600l46-8l30 26l-12 34l-52 4l-24-26Z', '#4A403E'), path('M290-540l40-6l22 28l-40 18l-30-14Z', '#4A403E'),
  stroke('M-300-455l14 18l-12 10l16 16M260-456l-12 16l14 12l-8 16M110-70l12 20l-10 16l14 24', '#6F655C', 4),
  emoji('🕸️', -340, -250, 110), emoji('🕸️', 96, -262, 80),
  [-370, -280, -140, 170, 300, 380].map((x, n) => emoji(n % 2 ? '🌾' : '🌿', x, -22, 70 + 24 * scatter(n), { flip: n % 3 === 0 })),
];

const snowCap = (left, right, y) => clay(6, rect(left, y - 20, right - left, 28, 14, WHITE),
  times(Math.floor((right - left) / 46), (n) => ellipse(left + 30 + n * 46, y + 4, 24, 10 + 14 * scatter(n + y), WHITE)));

const trimmings = [
  snowCap(-360, 360, -638), snowCap(184, 280, -714), snowCap(-428, -96, -484), snowCap(96, 428, -484),
  times(17, (n) => at(-384 + n * 48, -398 + (n % 2) * 14, {},
    circle(0, 0, 24, halo('#FFF0A8')), circle(0, 0, 8, ['#FFD43B', '#5FD08A', '#6CCBFF'][n % 3], outline(WHITE, 2)))),
  times(10, (n) => at(0, -190, {}, circle(...polar(36, n * 36), 15, sunlit('#3DA85C')))), holly(0, -152, 0.7),
];

/** The house, 850 wide and 720 high. `state` is "lovely", "christmas" or "shabby". */
export function restaurant(state) {
  const colours = PALETTES[state];
  const shabby = state === 'shabby';
  return [
    rect(-410, -20, 820, 46, 20, SHADOW, { opacity: 0.25, filter: blur(8) }),
    rect(-384, -470, 768, 470, 0, linear([darker(colours.wall, 0.14), colours.wall, colours.wall])),
    rect(-384, -76, 768, 76, 0, darker(colours.wall, 0.16)),
    mirrored(times(9, (n) => rect(358 - (n % 2) * 10, -466 + n * 52, 32 + (n % 2) * 10, 48, 6, sunlit(mix(colours.wall, colours.wood, 0.35))))),
    roof(colours),
    shopWindow(-226, colours, shabby ? [] : ['🥐', '🥖', '🥨', '🍞', '🧀', '🥧']),
    shopWindow(226, colours, shabby ? [] : ['🧁', '🍩', '🍮', '🍰', '🎂', '🍓']),
    door(colours),
    awning(colours, shabby ? [1, 2, 5, 8, 9, 11] : []),
    sign(colours, shabby ? 24 : 0),
    { lovely: [flowerBox(-226, colours), flowerBox(226, colours)], christmas: trimmings, shabby: neglect }[state],
  ];
}

/** Cobbles from `top` down to `bottom`, larger as they come nearer. */
export function cobbles(width, top, bottom, colour) {
  const rows = [];
  for (let y = top, height = 20; y < bottom; y += height, height *= 1.13) {
    const stone = height * 2.8;
    const reach = Math.ceil(width / stone / 2) + 1;
    rows.push(times(2 * reach, (n) => rect(width / 2 + (n - reach + (rows.length % 2) / 2) * stone, y + 2, stone * 0.94, height * 0.86,
      height * 0.36, lighter(colour, 0.1 + 0.3 * scatter(n + y)))));
  }
  return [rect(0, top, width, bottom - top, 0, colour), rows];
}

/** A string of pennants that sags from (0, `y`) to (`width`, `y`). */
export function bunting(width, y, sag, colours) {
  const count = Math.round(width / 90);
  return [stroke(`M0 ${y}Q${width / 2} ${y + 2 * sag} ${width} ${y}`, CREAM, 4), times(count, (n) => {
    const along = (n + 0.5) / count;
    const turn = (Math.atan((4 * sag * (1 - 2 * along)) / width) * 180) / Math.PI;
    return at(along * width, y + 4 * sag * along * (1 - along), { turn }, path('M-34 0H34L0 72Z', sunlit(colours[n % colours.length])));
  })];
}
