// What hides a change of scene: a pair of curtains, and the chef's medallion before them.
import { at, circle, clipped, dropShadow, emoji, group, linear, radial, rect, sprite } from '../kit/svg.mjs';
import { CREAM, GLOSS, SHADOW, WHITE, centred, face, polar, snowflake, times } from '../kit/gloss.mjs';
import { chef, christmasChef } from './characters/cast.mjs';
import { clay, figure } from './characters/figure.mjs';

export const CURTAIN = { width: 840, height: 2680 };
const FOLD = 120;

/** The left curtain, with its braid on the edge that meets the other one. */
function curtain(colours, print = []) {
  const { width, height } = CURTAIN;
  const fold = linear([[0, SHADOW, 0.16], [0.3, SHADOW, 0], [0.45, WHITE, 0.14], [0.7, SHADOW, 0], [1, SHADOW, 0.18]], 1, 0);
  return sprite(width, height, [
    times(width / FOLD, (n) => rect(n * FOLD, 0, FOLD, height, 0, colours[n % 2])), print,
    times(width / FOLD, (n) => rect(n * FOLD, 0, FOLD, height, 0, fold)),
    rect(0, 0, width, height, 0, linear([[0, SHADOW, 0.2], [0.5, SHADOW, 0], [1, SHADOW, 0.2]])),
    rect(width - 30, 0, 30, height, 0, linear([GLOSS.gold.lip, GLOSS.gold.top, GLOSS.gold.bottom], 1, 0)),
  ], { density: 0.325, pivot: [width, height / 2] });
}

const medallion = (person, backdrop) => centred(480,
  group({ filter: dropShadow(8, 5, 0.4) }, clay(7, times(20, (n) => circle(...polar(192, n * 18), 32, CREAM)), circle(0, 0, 196, CREAM))),
  clay(4, circle(0, 0, 190, face(GLOSS.gold))),
  clipped(circle(0, 0, 174, WHITE), circle(0, 0, 176, radial(backdrop)),
    at(0, 8, { scale: 1.55 }, figure(person, { mood: 'happy', arms: [14, 122], legs: false }))));

const TREATS = { croissant: '🥐', strawberry: '🍓', cake: '🍰', gift: '🎁', biscuit: '🍪', bell: '🔔' };

export default {
  sprites: {
    curtain: curtain(['#F2635A', CREAM]),
    curtain_christmas: curtain(['#CF3538', '#23874F'],
      times(7, (column) => times(11, (row) => snowflake((column + 0.5) * FOLD, row * 250 + (column % 2) * 125 + 50, 30, '#FFF1DC')))),
    medallion_chef: medallion(chef, ['#C9F5EC', '#4FC3B6']),
    medallion_chef_christmas: medallion(christmasChef, ['#BFD7FF', '#4C69B5']),
    ...Object.fromEntries(Object.entries(TREATS).map(([name, treat]) =>
      [`treat_${name}`, centred(128, clay(4, circle(0, 0, 60, CREAM)), emoji(treat, 0, 0, 88))])),
  },
};
