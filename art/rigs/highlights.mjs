// What draws the eye: the tutorial's hand, and the twinkles around an order card or a collection cell.
import { animation, swing, through, track } from '../kit/motion.mjs';

const hand = {
  bones: [{ name: 'ripple' }, { name: 'finger' }],
  slots: [{ name: 'ring', bone: 'ripple', sprite: 'ring', alpha: 0 }, { name: 'glove', bone: 'finger', sprite: 'ui_hand' }],
  animations: {
    idle: animation(1.4, swing('finger', 'rotation', 1.4, 0, 5)),
    press: animation(1,
      through('finger', 'x', 1, [16, 0, 0, 16]), through('finger', 'y', 1, [-24, 0, 0, -24]),
      through('finger', 'scale', 1, [1.06, 0.88, 0.94, 1.06]),
      track('ripple', 'scale', [[0, 0.15], [0.3, 0.15], [0.9, 1.1]]),
      track('ring', 'alpha', [[0, 0], [0.3, 0], [0.36, 0.95], [0.9, 0]], 'linear')),
  },
};

/** A twinkle at each of the `places`, unseen at rest. */
const twinkles = (places) => ({
  bones: places.map(([x, y], n) => ({ name: `place_${n}`, x, y })),
  slots: places.map((_, n) => ({ name: `twinkle_${n}`, bone: `place_${n}`, sprite: 'prop_twinkle', scale: n % 2 ? 0.7 : 1, alpha: 0 })),
});

const FLASH = 0.7;
const flash = (n, start) => [
  track(`twinkle_${n}`, 'alpha', [[start, 0], [start + 0.1, 1], [start + FLASH - 0.1, 1], [start + FLASH, 0]]),
  track(`place_${n}`, 'scale', [[start, 0.1], [start + FLASH / 2, 1.1], [start + FLASH, 0.1]]),
  track(`place_${n}`, 'rotation', [[start, -45], [start + FLASH, 45]], 'linear'),
];
const inTurn = (places, length) => animation(length, places.map((_, n) => flash(n, (n * (length - FLASH)) / (places.length - 1))));

const AROUND_CARD = [[-142, 58], [70, -64], [144, 54], [-150, -20], [-40, 66], [146, -52], [-96, -64], [64, 66]];
const OVER_CELL = [[-42, 40], [46, 22], [-26, -42], [30, -34]];

const flyingOut = AROUND_CARD.map(([x, y], n) => [
  flash(n, 0), track(`place_${n}`, 'x', [[0, -x * 0.2], [FLASH, x * 0.2]]), track(`place_${n}`, 'y', [[0, -y * 0.2], [FLASH, y * 0.4]]),
]);

export default {
  hand,
  order_highlight: { ...twinkles(AROUND_CARD), animations: { active: animation(FLASH, flyingOut), loop: inTurn(AROUND_CARD, 2) } },
  collection_sparkle: { ...twinkles(OVER_CELL), animations: { idle: inTurn(OVER_CELL, 1.6) } },
};
