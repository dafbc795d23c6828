// Where everything stands in the first restaurant, the garden café. The furniture is listed in level order.
import { moved } from '../../kit/iso.mjs';
import { LAYER, area, around, christmasDecorations, each, onLeftWall, onRightWall, put } from '../restaurant.mjs';
import { cafeStyles } from '../styles.mjs';
import { island } from '../common/cabinets.mjs';
import { floorPiece, wallsPiece } from '../common/shell.mjs';
import * as decor from './decor.mjs';
import * as dining from './dining.mjs';
import * as kitchen from './kitchen.mjs';
import * as outside from './outside.mjs';

const TABLES = [
  [480, 765],
  [500, 530],
  [765, 520],
];
const STOOLS = [
  [230, 335],
  [330, 335],
  [430, 335],
];
const PLANTS = [
  [835, 50],
  [48, 400],
  [250, 838],
];
const BEDS = [
  [1050, 675],
  [1050, 915],
];

const furniture = [
  {
    id: 112,
    bubble: [335, 250, 200],
    stand: [335, 150],
    blocks: [area(170, 213, 330, 74)],
    look: (style) => island(dining.servingCounter(style), 335, 250, 330, 74),
  },
  { id: 101, bubble: [290, 590, 40], stand: [330, 660], ...floorPiece(decor.floorFinish) },
  {
    id: 113,
    bubble: [765, 520, 160],
    stand: [650, 610],
    blocks: TABLES.map(([x, y]) => around(x - 14, y - 14, 74)),
    look(style) {
      const table = dining.diningTable(style, false);
      return [...each(table, [TABLES[0], TABLES[2]]), put(dining.diningTable(style, true), ...TABLES[1])];
    },
  },
  { id: 102, bubble: [0, 640, 320], stand: [250, 560], ...wallsPiece(decor.wallFinish) },
  {
    id: 103,
    bubble: [474, 44, 190],
    stand: [520, 150],
    blocks: [area(410, 0, 128, 86)],
    look: (style) => [put([kitchen.hood(style), kitchen.stove(style)], 410, 0)],
    icon: kitchen.stove,
  },
  {
    id: 104,
    bubble: [60, 46, 260],
    stand: [90, 160],
    blocks: [area(0, 0, 116, 90)],
    look: (style) => [put(kitchen.fridge(style), 8, 0)],
  },
  {
    id: 105,
    bubble: [0, 225, 260],
    stand: [100, 260],
    look: (style) =>
      each(
        decor.cafeWindow(style),
        [
          [0, 150],
          [0, 590],
        ],
        onLeftWall,
      ),
  },
  {
    id: 107,
    bubble: [50, 665, 170],
    stand: [250, 640],
    blocks: [area(0, 530, 185, 270)],
    look: (style) => [put(dining.booth(style), 0, 530, { flip: true }), put(dining.boothTable(style), 150, 665, { flip: true })],
  },
  { id: 108, bubble: [260, 14, 280], stand: [260, 150], look: (style) => [put(kitchen.shelves(style), 140, 0, onRightWall)] },
  {
    id: 110,
    bubble: [330, 335, 90],
    stand: [300, 430],
    blocks: STOOLS.map(([x, y]) => around(x, y, 26)),
    look: (style) => each(dining.barStool(style), STOOLS),
  },
  {
    id: 111,
    bubble: [262, 42, 130],
    stand: [200, 150],
    blocks: [area(116, 0, 294, 86)],
    look: (style) => [put(kitchen.worktop(style), 122, 0)],
  },
  {
    id: 114,
    bubble: [42, 842, 270],
    stand: [140, 845],
    blocks: [around(42, 842, 26)],
    look(style) {
      const lamp = decor.wallLamp(style);
      return [
        put(decor.floorLamp(style), 42, 842),
        ...each(
          lamp,
          [
            [566, 0],
            [820, 0],
          ],
          onRightWall,
        ),
        ...each(
          lamp,
          [
            [0, 345],
            [0, 540],
          ],
          onLeftWall,
        ),
      ];
    },
  },
  {
    id: 115,
    bubble: [835, 50, 200],
    stand: [810, 160],
    blocks: PLANTS.map(([x, y]) => around(x, y, 30)),
    look: (style) => each(decor.housePlant(style), PLANTS),
  },
  {
    id: 116,
    bubble: [580, 250, 230],
    stand: [590, 350],
    blocks: [area(500, 213, 140, 74)],
    look: (style) => [put(moved(-60, -36, 0, dining.cakeDisplay(style)), 580, 250)],
  },
  {
    id: 117,
    bubble: [680, 40, 210],
    stand: [710, 150],
    blocks: [area(590, 0, 180, 78)],
    look: (style) => [put(kitchen.coffeeCorner(style), 590, 0)],
  },
  {
    id: 118,
    bubble: [660, 690, 50],
    stand: [740, 740],
    look: (style) => [put(decor.cafeRug(style), 620, 650, { layer: LAYER.rug, density: 0.7 })],
  },
  {
    id: 119,
    bubble: [0, 440, 290],
    stand: [150, 460],
    look: (style) => [put(decor.pictures(style), 0, 378, onLeftWall), put(kitchen.menuBoard(style), 610, 0, onRightWall)],
  },
  {
    id: 120,
    bubble: [1060, 790, 90],
    stand: [980, 790],
    blocks: BEDS.map(([x, y]) => area(x - 100, y - 28, 200, 56)),
    look: (style) => [
      ...each(outside.flowerBed(style), BEDS, { slices: 2 }),
      put(outside.gardenPath(style), 900, 720, { layer: LAYER.paving, density: 0.6 }),
    ],
    icon: (style) => [moved(-110, 20, 0, outside.gardenPath(style, 220)), moved(0, -20, 0, outside.flowerBed(style))],
  },
  {
    id: 106,
    bubble: [720, 1150, 300],
    stand: [830, 1040],
    blocks: [around(706, 1136, 74)],
    look: (style) => [
      put(outside.terraceTable(style), 720, 1150),
      put(outside.terrace(style), 520, 900, { layer: LAYER.paving, density: 0.6 }),
    ],
  },
  {
    id: 109,
    bubble: [1330, 790, 200],
    stand: [1200, 790],
    blocks: [around(1330, 690, 24), around(1330, 890, 24)],
    look: (style) => [put(outside.gate(style), 1330, 790, { flip: true })],
  },
];

export const cafe = {
  id: 1,
  origin: [0, 1150],
  styles: cafeStyles,
  centre: [520, 520],
  cameraBounds: [-800, -100, 800, 1400],
  chefStart: [690, 370],
  walkable: [
    [
      [20, 20],
      [860, 20],
      [860, 735],
      [1360, 735],
      [1360, 845],
      [860, 845],
      [860, 1250],
      [545, 1250],
      [545, 860],
      [20, 860],
    ],
  ],
  scenery: christmasDecorations({ tree: [1060, 270], snowman: [1080, 1130] }),
  furniture,
};
