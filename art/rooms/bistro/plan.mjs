// Where everything stands in the second restaurant, the seaside bistro. The furniture is listed in level order.
import { moved } from '../../kit/iso.mjs';
import { LAYER, area, around, christmasDecorations, each, inWorld, onLeftWall, onRightWall, put } from '../restaurant.mjs';
import { bistroStyles } from '../styles.mjs';
import { cafe } from '../cafe/plan.mjs';
import { island } from '../common/cabinets.mjs';
import { floorPiece, wallsPiece } from '../common/shell.mjs';
import * as beach from './beach.mjs';
import * as kitchen from './kitchen.mjs';
import * as lounge from './lounge.mjs';

const TABLES = [
  [520, 540],
  [790, 500],
  [500, 790],
];
const STOOLS = [
  [290, 330],
  [290, 425],
  [290, 520],
];
const PALMS = [
  [848, 46],
  [330, 846],
];
const LOUNGERS = [
  [1030, 500],
  [1200, 500],
];
const POSTS = [
  [652, 980],
  [868, 980],
  [652, 1140],
  [868, 1140],
];
const STRINGS = [20, 300, 580];

const furniture = [
  { id: 201, bubble: [380, 670, 40], stand: [330, 740], ...floorPiece(lounge.floorFinish) },
  { id: 202, bubble: [0, 780, 310], stand: [250, 660], ...wallsPiece(lounge.wallFinish) },
  {
    id: 203,
    bubble: [196, 340, 170],
    stand: [90, 420],
    blocks: [area(160, 270, 72, 300)],
    look: (style) => island(kitchen.juiceBar(style), 196, 420, 300, 72, true),
  },
  {
    id: 204,
    bubble: [520, 540, 170],
    stand: [630, 640],
    blocks: TABLES.map(([x, y]) => around(x - 14, y - 14, 74)),
    look: (style) => [
      ...each(lounge.diningTable(style, false), TABLES.slice(1)),
      put(lounge.diningTable(style, true), ...TABLES[0]),
    ],
  },
  {
    id: 205,
    bubble: [514, 44, 190],
    stand: [530, 150],
    blocks: [area(440, 0, 140, 86)],
    look: (style) => [put(kitchen.grill(style), 450, 0)],
  },
  {
    id: 206,
    bubble: [84, 80, 280],
    stand: [240, 180],
    blocks: [area(0, 0, 170, 158)],
    look: (style) => [put(kitchen.pizzaOven(style), 4, 2)],
  },
  {
    id: 207,
    bubble: [310, 0, 280],
    stand: [340, 160],
    look(style) {
      const figure = lounge.seaWindow(style);
      return [
        ...each(
          figure,
          [
            [230, 0],
            [660, 0],
          ],
          onRightWall,
        ),
        put(figure, 0, 660, onLeftWall),
      ];
    },
  },
  {
    id: 208,
    bubble: [50, 740, 170],
    stand: [250, 720],
    blocks: [area(0, 615, 88, 250), around(150, 745, 40)],
    look: (style) => [
      put(lounge.loungeSofa(style), 0, 615, { flip: true }),
      put(lounge.sideTable(style), 150, 745, { flip: true }),
    ],
  },
  { id: 209, bubble: [14, 300, 280], stand: [90, 350], look: (style) => [put(kitchen.bottleShelves(style), 0, 210, onLeftWall)] },
  {
    id: 210,
    bubble: [290, 520, 130],
    stand: [370, 440],
    blocks: STOOLS.map(([x, y]) => around(x, y, 26)),
    look: (style) => each(lounge.barStool(style), STOOLS),
  },
  {
    id: 211,
    bubble: [310, 40, 140],
    stand: [330, 150],
    blocks: [area(170, 0, 270, 84)],
    look: (style) => [put(kitchen.prepCounter(style), 190, 0)],
  },
  {
    id: 212,
    bubble: [660, 14, 340],
    stand: [620, 170],
    icon: lounge.lanternPair,
    look(style) {
      const figure = lounge.lanterns(style);
      return STRINGS.flatMap((along) => [put(figure, along, 0, onRightWall), put(figure, 0, along, onLeftWall)]);
    },
  },
  {
    id: 213,
    bubble: [848, 46, 170],
    stand: [820, 190],
    blocks: PALMS.map(([x, y]) => around(x, y, 30)),
    look: (style) => each(lounge.pottedPalm(style), PALMS),
  },
  {
    id: 214,
    bubble: [560, 290, 230],
    stand: [620, 380],
    blocks: [area(460, 259, 200, 62)],
    look: (style) => island(lounge.aquarium(style), 560, 290, 200, 62),
  },
  {
    id: 215,
    bubble: [1120, 1270, 270],
    stand: [950, 1220],
    blocks: [area(1024, 1235, 166, 72)],
    look: (style) => [put(beach.iceCreamCart(style), 1120, 1270)],
  },
  {
    id: 216,
    bubble: [680, 690, 50],
    stand: [760, 780],
    look: (style) => [put(lounge.bistroRug(style), 665, 675, { layer: LAYER.rug, density: 0.7 })],
  },
  {
    id: 217,
    bubble: [0, 550, 280],
    stand: [90, 550],
    look: (style) => [put(lounge.wallOrnaments(style), 0, 480, onLeftWall), put(lounge.netOrnament(style), 450, 0, onRightWall)],
  },
  {
    id: 218,
    bubble: [715, 40, 210],
    stand: [730, 200],
    blocks: [area(630, 0, 170, 80), area(685, 80, 60, 50)],
    look: (style) => [put(lounge.piano(style), 630, 0)],
  },
  {
    id: 219,
    bubble: [760, 1060, 80],
    stand: [760, 980],
    blocks: POSTS.map(([x, y]) => around(x, y, 14)),
    look: (style) => [
      put(beach.boardwalk(style), 675, 900, { layer: LAYER.paving, density: 0.6 }),
      ...each(beach.walkwayPost(style), POSTS),
    ],
    icon: (style) => [
      beach.boardwalk(style, 220),
      moved(-14, 130, 0, beach.walkwayPost(style)),
      moved(184, 130, 0, beach.walkwayPost(style)),
    ],
  },
  {
    id: 220,
    bubble: [1115, 520, 180],
    stand: [1115, 660],
    blocks: [area(996, 420, 238, 160)],
    look: (style) => [...each(beach.lounger(style), LOUNGERS), put(beach.beachParasol(style), 1115, 470)],
    icon: (style) => [moved(-70, -30, 0, beach.beachParasol(style)), beach.lounger(style)],
  },
  {
    id: 221,
    bubble: [1190, 960, 240],
    stand: [1020, 1000],
    blocks: [around(1190, 960, 112)],
    look: (style) => [put(beach.fountain(style), 1190, 960)],
  },
  {
    id: 222,
    bubble: [760, 1340, 200],
    stand: [760, 1250],
    blocks: [around(660, 1340, 26), around(860, 1340, 26)],
    look: (style) => [put(beach.entranceArch(style), 760, 1340)],
  },
];

export const bistro = {
  id: 2,
  origin: inWorld(cafe.origin, [800, -1960]),
  styles: bistroStyles,
  centre: [520, 520],
  cameraBounds: [-800, -100, 3200, 1960],
  chefStart: [700, 660],
  walkable: [
    [
      [20, 20],
      [860, 20],
      [860, 620],
      [1320, 620],
      [1320, 1380],
      [685, 1380],
      [685, 860],
      [20, 860],
    ],
  ],
  scenery: christmasDecorations({ tree: [230, 1200], snowman: [1420, 1240] }),
  furniture,
};
