// An icon for every row of the item table, named "icon_" and its id. The modules in `items/` draw them chain by chain.
import { circle, dropShadow, group, radial, sprite } from '../kit/svg.mjs';
import dishes from './items/dishes.mjs';
import fresh from './items/fresh.mjs';
import kitchen from './items/kitchen.mjs';
import outdoors from './items/outdoors.mjs';
import symbols from './items/symbols.mjs';
import treasures, { outOfLine } from './items/treasures.mjs';
import treats from './items/treats.mjs';

const chains = { ...fresh, ...treats, ...dishes, ...kitchen, ...outdoors, ...treasures };

/** For chains that are not plain items throughout: [kind, the level it starts at]. */
const kinds = {
  1: [2, 4], 4: [2, 4], 10: [2, 5], 14: [2, 6], 16: [2, 4], 19: [2, 4], 28: [2, 4], 29: [2, 4], 31: [3, 4],
  8: [8, 4], 22: [8, 4], 25: [8, 4],
  202: [4, 1], 204: [4, 1], 206: [4, 1], 209: [4, 1], 210: [4, 1], 211: [4, 1],
  107: [6, 1], 201: [7, 1], 203: [7, 1], 205: [7, 1], 212: [9, 1], 213: [9, 1], 214: [9, 1],
};

function itemId(chain, level) {
  const [kind, from] = kinds[chain] ?? [1, 1];
  return `${chain}_${level >= from ? kind : 1}_${level}`;
}

const icon = (drawing) => sprite(160, 160, group({ filter: dropShadow(4, 2.5, 0.36) }, drawing));

const drawings = [
  ...Object.entries(chains).flatMap(([chain, levels]) => levels.map((drawing, n) => [itemId(chain, n + 1), drawing])),
  ...Object.entries(outOfLine),
];

export default {
  density: 0.94, // Thirteen icons across a page, so that all of them fit on two.
  sprites: {
    ...Object.fromEntries(drawings.map(([name, drawing]) => [`icon_${name}`, icon(drawing)])),
    // Coins, gems and the like are drawn small in the bars on every screen: a page of their own keeps the reduced
    // copies that this needs off the pages of the board's items.
    ...Object.fromEntries(Object.entries(symbols).map(([name, drawing]) => [`icon_${name}`, { ...icon(drawing), pages: 'symbols' }])),
    appliance_steam: sprite(48, 48, circle(24, 24, 23, radial([[0.55, '#FFFFFF', 0.95], [1, '#FFFFFF', 0]]))),
  },
};
