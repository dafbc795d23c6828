// The overlay that covers a change of scene. At rest it is fully shown, as at the end of "open".
import { animation, swing, through, track } from '../kit/motion.mjs';
import { CURTAIN } from '../atlases/curtains.mjs';

const OPEN = 0.4;
const CLOSE = 0.8;
const OVERLAP = 12;
const SIDES = { left: -1, right: 1 };

function cover(sprite) {
  const eachSide = (tracks) => Object.entries(SIDES).map(([name, side]) => tracks(name, side * (CURTAIN.width + OVERLAP)));
  return {
    bones: Object.entries(SIDES).map(([name, side]) => ({ name, x: -side * OVERLAP, scaleX: -side })),
    slots: Object.keys(SIDES).map((name) => ({ name: `${name}_curtain`, bone: name, sprite })),
    animations: {
      open: animation(OPEN, eachSide((name, away) => track(name, 'x', [[0, away], [OPEN - 0.04, 0]]))),
      close: animation(CLOSE, eachSide((name, away) => [
        track(name, 'x', [[0.15, 0], [CLOSE, away]]),
        track(`${name}_curtain`, 'alpha', [[CLOSE - 0.06, 1], [CLOSE, 0]]),
      ])),
    },
  };
}

/** The medallion, over three treats that hop in turn. */
function greeter(sprite, treats) {
  const IDLE = 1.2;
  const slots = [
    { name: 'portrait', bone: 'medallion', sprite },
    ...treats.map((treat) => ({ name: `${treat}_picture`, bone: treat, sprite: `treat_${treat}` })),
  ];
  return {
    bones: [
      { name: 'root' },
      { name: 'medallion', parent: 'root' },
      ...treats.map((name, n) => ({ name, parent: 'root', x: (n - 1) * 144, y: -320 })),
    ],
    slots,
    animations: {
      open: animation(OPEN, track('root', 'scale', [[0.08, 0], [0.3, 1.12], [OPEN, 1]]), through('medallion', 'rotation', OPEN, [-30, -20, 6, 0])),
      idle: animation(IDLE, through('medallion', 'rotation', IDLE, [0, 3, -3, 0]), swing('medallion', 'scale', IDLE, 1, 1.03),
        treats.map((name, n) => track(name, 'y', [[n * 0.25, 0], [n * 0.25 + 0.25, 34], [n * 0.25 + 0.5, 0]]))),
      close: animation(CLOSE, track('root', 'scale', [[0, 1], [0.16, 1.12], [0.5, 0]]),
        slots.map(({ name }) => track(name, 'alpha', [[0.4, 1], [0.5, 0]]))),
    },
  };
}

export default {
  loading_cover: cover('curtain'),
  loading_cover_christmas: cover('curtain_christmas'),
  loading_chef: greeter('medallion_chef', ['croissant', 'strawberry', 'cake']),
  loading_chef_christmas: greeter('medallion_chef_christmas', ['gift', 'biscuit', 'bell']),
};
