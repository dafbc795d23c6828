// The picture of each day's milestone: a rosette around what those levels are about.
import { ball, mirrored, puffed, put, row, solid, tone, twinkle } from '../kit/clay.mjs';
import { at, circle, darker, dropShadow, group, lighter, radial, sprite } from '../kit/svg.mjs';
import { whole } from '../kit/props.mjs';
import dishes from './items/dishes.mjs';
import fresh from './items/fresh.mjs';
import kitchen from './items/kitchen.mjs';
import outdoors from './items/outdoors.mjs';
import treats from './items/treats.mjs';

const chains = { ...fresh, ...treats, ...dishes, ...kitchen, ...outdoors };
const item = (chain, level) => chains[chain][level - 1];

const days = [
  [tone.coral, whole('🎉')],
  [tone.teal, item(9, 4)],
  [tone.green, item(4, 7)],
  [tone.orange, item(11, 8)],
  [tone.pink, item(15, 8)],
  [tone.violet, item(10, 9)],
  [tone.sky, whole('⛱️')],
  [tone.blue, item(19, 6)],
  [tone.navy, item(30, 5)],
  [tone.mint, item(29, 5)],
  [tone.berry, whole('🎷')],
  [tone.red, whole('🏆')],
];

const rosette = (colour, picture) => [
  mirrored(solid('M50 104 L28 144 L46 141 L56 153 L78 114Z', darker(colour, 0.15), 2)),
  puffed([
    circle(80, 72, 58, colour),
    row(16, 0, Math.PI / 8, (a) => circle(80 + 55 * Math.cos(a), 72 + 55 * Math.sin(a), 12, colour)),
  ], 3),
  ball(80, 72, 54, tone.gold),
  circle(80, 72, 49, radial(['#FFFDF4', lighter(colour, 0.62)])),
  put(picture, 80, 70, 0.56),
  twinkle(136, 20, 8),
];

export default {
  sprites: Object.fromEntries(days.map(([colour, picture], n) => [
    `day_${n + 1}`,
    sprite(320, 320, group({ filter: dropShadow(5, 3) }, at(0, 0, { scale: 2 }, rosette(colour, picture)))),
  ])),
};
