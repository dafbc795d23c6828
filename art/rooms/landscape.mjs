// Lays out the land: the café's garden, the road past its gate, and the beach and sea at the end of the road.
// Positions are in the café's coordinates.
import { noise, range } from '../kit/iso.mjs';
import { LAYER, inWorld } from './restaurant.mjs';
import { ROAD_WIDTH, STRETCH } from './scenery.mjs';
import { cafe } from './cafe/plan.mjs';

const ROAD = 1390;
const BEACH = -480;
const SHORE = -2260;
/** Everything that the camera can show, zoomed out on the widest and the tallest screen: [left, bottom, right, top]. */
const VISIBLE = [-2300, -2400, 4700, 4200];
/** Kept free of scattered things, as [x, y, width, depth]: the café's plot, the road and the bistro's plot. */
const CLEARINGS = [
  [-330, -400, 1820, 2060],
  [ROAD - 70, BEACH - 100, ROAD_WIDTH + 260, 9000],
  [600, -2100, 1800, 1900],
];

const IN_WINTER = {
  tree: 'snowy_tree',
  apple_tree: 'snowy_fir',
  cherry_tree: 'snowy_tree',
  fir: 'snowy_fir',
  bush: 'snowy_bush',
  rose_bush: 'snowy_bush',
  tufts: 'frozen_tufts',
  daisies: 'frozen_tufts',
  light_grass: 'light_snow',
  dark_grass: 'dark_snow',
  road: 'snowy_road',
  pond: 'frozen_pond',
};

function item(name, x, y, layer = LAYER.standing, more = {}) {
  const [worldX, worldY] = inWorld(cafe.origin, [x, y]);
  const winter = IN_WINTER[name] && { christmasSprite: `scenery_${IN_WINTER[name]}` };
  return { sprite: `scenery_${name}`, ...winter, x: worldX, y: worldY, layer, ...more };
}

const within =
  (margin) =>
  ({ x, y }) =>
    x > VISIBLE[0] - margin && x < VISIBLE[2] + margin && y > VISIBLE[1] - margin && y < VISIBLE[3] + margin;
const isClear = (x, y) =>
  CLEARINGS.every(([left, top, width, depth]) => x < left || x > left + width || y < top || y > top + depth);

/** Things picked from `names`, about `step` apart, between two values of y. */
function scatter(names, step, [from, to], layer, { anywhere = false } = {}) {
  return range((to - from) / step, (row) =>
    range(12000 / step, (column) => {
      const chance = (n) => noise(column + step + n, row - n * 7);
      const [x, y] = [-5000 + (column + chance(1) * 0.8) * step, from + (row + chance(2) * 0.8) * step];
      if (y > to || !(anywhere || isClear(x, y))) return [];
      return item(names[Math.floor(chance(3) * names.length)], x, y, layer, { scale: +(0.85 + chance(4) * 0.3).toFixed(2) });
    }),
  )
    .flat(2)
    .filter(within(200));
}

function coast() {
  const SCALE = 3.1;
  const patches = (name, y, layer) =>
    range(8, (n) => item(name, -5400 + n * STRETCH * 3, y - STRETCH * SCALE, layer, { scale: SCALE }));
  const edge = (name, y) => range(22, (n) => item(name, -5400 + n * STRETCH, y, LAYER.ground)).filter(within(STRETCH));
  const sea = range(3, (row) => patches('sea', SHORE - 60 - row * STRETCH * 3, LAYER.sea));
  return [
    [patches('sand', BEACH, LAYER.sand), sea].flat(2).filter(within(STRETCH * SCALE)),
    edge('sand_edge', BEACH),
    edge('shore', SHORE),
  ];
}

const street = () => [
  range(10, (n) => item('road', ROAD, BEACH + 20 + n * STRETCH, LAYER.paving)).filter(within(STRETCH)),
  item('road_end', ROAD, BEACH + 20, LAYER.kerb),
  [-200, 400, 1500, 2200, 2900].map((y) => item('street_lamp', ROAD + 22, y)),
  [-230, -30, 170, 370, 570, 1020, 1220, 1420].map((y) => item('fence', 1330, y, LAYER.standing, { flip: true })),
  range(7, (n) => item('fence', 1230 - n * 200, 1520)),
];

const garden = () => [
  item('pond', 230, 1190, LAYER.paving),
  item('bench', 1110, 1330),
  item('apple_tree', 1130, 20),
  item('cherry_tree', -110, 1120),
  item('tree', -260, 330),
  item('cherry_tree', 300, -300),
  item('fir', -290, -200),
  item('apple_tree', 700, -290),
  [
    [980, 130],
    [990, 520],
    [440, 960],
    [1210, 1080],
    [640, 1400],
  ].map(([x, y]) => item('rose_bush', x, y)),
  [
    [90, 970],
    [1220, 330],
    [930, 1420],
    [280, 1430],
  ].map(([x, y]) => item('bush', x, y)),
  [
    [1100, 300],
    [1050, 1100],
    [440, 1300],
    [1170, 540],
    [1000, 1250],
    [260, 990],
  ].map(([x, y]) => item('daisies', x, y, LAYER.paving)),
];

/** Walls lie under the standing layer, so whatever stands farther back than their ends must go under them in turn. */
function tuckedBehindWalls(items) {
  const wallEnds = (x) => (x < 1100 ? 700 : 1240);
  const isBehind = ({ x, y, layer }) => layer === LAYER.standing && y > wallEnds(x);
  const backdrop = items
    .filter(isBehind)
    .sort((a, b) => b.y - a.y)
    .map((one) => ({ ...one, layer: LAYER.backdrop }));
  return [...items.filter((one) => !isBehind(one)), ...backdrop];
}

export function landscape() {
  const land = [BEACH + 220, 6000];
  const sand = [SHORE + 220, BEACH - 80];
  const sea = [-7000, SHORE - 320];
  return tuckedBehindWalls(
    [
      coast(),
      street(),
      garden(),
      scatter(['light_grass', 'dark_grass'], 520, [BEACH + 330, 6000], LAYER.sand, { anywhere: true }),
      scatter(['tufts', 'daisies'], 420, land, LAYER.ground),
      scatter(['tree', 'tree', 'apple_tree', 'fir', 'bush', 'rose_bush', 'cherry_tree', 'bush'], 370, land, LAYER.standing),
      scatter(['dune'], 560, [SHORE + 380, BEACH - 260], LAYER.sea, { anywhere: true }),
      scatter(['shells', 'shells', 'crab'], 430, sand, LAYER.ground),
      [
        [1150, -900],
        [2150, -1150],
        [1900, -1750],
        [1100, -1600],
      ].map(([x, y]) => item('shells', x, y, LAYER.ground)),
      scatter(['palm', 'palm', 'palm', 'beach_spot'], 520, sand, LAYER.standing),
      scatter(['ripples', 'ripples', 'deep'], 400, sea, LAYER.ground),
      [
        [500, -2750],
        [-700, -2900],
        [1700, -3100],
        [-1800, -2700],
      ].map(([x, y]) => item('boat', x, y)),
    ].flat(Infinity),
  );
}
