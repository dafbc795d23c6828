// The chef, the courier, the customers and the tutorials' portraits.
import { animation, hold, swing, through, track } from '../kit/motion.mjs';
import { customers } from '../atlases/characters/cast.mjs';
import { ARM_LENGTH, EXPRESSIONS, HIP, NECK, SHOULDER, SOLES } from '../atlases/characters/figure.mjs';
import portraits from '../atlases/portraits.mjs';

const BUST_BOTTOM = 116;
const ARM_AT_REST = 14;
const MOODS = Object.keys(EXPRESSIONS);

/** Bones from the waist up; `ground` is the height in the drawings that becomes the rig's origin. */
const upperBones = (ground, scale) => [
  { name: 'root', scaleX: scale, scaleY: scale },
  { name: 'body', parent: 'root' },
  { name: 'head', parent: 'body', y: ground - NECK[1] },
  { name: 'arm_left', parent: 'body', x: -SHOULDER[0], y: ground - SHOULDER[1], rotation: -ARM_AT_REST },
  { name: 'arm_right', parent: 'body', x: SHOULDER[0], y: ground - SHOULDER[1], rotation: ARM_AT_REST },
  { name: 'left_sleeve', parent: 'arm_left', scaleX: -1 },
  { name: 'hearts', parent: 'root', y: ground },
];
const legBones = [-1, 1].map((side) => ({ name: side < 0 ? 'leg_left' : 'leg_right', parent: 'root', x: side * HIP[0], y: SOLES - HIP[1] }));

const bodySlots = (name, ground) => [
  { name: 'torso', bone: 'body', sprite: `${name}_body`, y: ground - NECK[1] },
  { name: 'skull', bone: 'head', sprite: `${name}_head` },
  ...MOODS.map((mood) => ({ name: mood, bone: 'head', sprite: `face_${mood}`, alpha: mood === 'calm' ? 1 : 0 })),
];
const armSlots = (name) => [
  { name: 'left_arm', bone: 'left_sleeve', sprite: `${name}_arm` },
  { name: 'right_arm', bone: 'arm_right', sprite: `${name}_arm` },
];
const legSlots = (name) => [
  { name: 'ground', bone: 'root', sprite: 'shadow', y: 2, scale: 0.9 },
  ...legBones.map((bone) => ({ name: `${bone.name}_shoe`, bone: bone.name, sprite: `${name}_leg` })),
];
const heartSlots = [
  { name: 'heart_left', bone: 'hearts', sprite: 'prop_heart', x: -74, y: 24, rotation: 18, scale: 0.75, alpha: 0 },
  { name: 'heart_right', bone: 'hearts', sprite: 'prop_heart', x: 74, y: 40, rotation: -14, alpha: 0 },
];

const wearing = (shown) => MOODS.map((mood) => hold(mood, 'alpha', mood === shown ? 1 : 0));
const blinking = (when) => [
  track('calm', 'alpha', [[0, 1], [when, 0], [when + 0.13, 1]], 'step'),
  track('blink', 'alpha', [[0, 0], [when, 1], [when + 0.13, 0]], 'step'),
];
const bothArms = (length, values) => [
  through('arm_right', 'rotation', length, values),
  through('arm_left', 'rotation', length, values.map((value) => -value)),
];

const breathing = (length, blinkAt) => [
  swing('body', 'scaleY', length, 1, 1.02, 2),
  swing('head', 'rotation', length, -2, 2),
  blinking(blinkAt),
];
const idle = (length, blinkAt) => animation(length, breathing(length, blinkAt), bothArms(length, [0, 4, 0, 4, 0]));

const cheering = (length) => [
  wearing('happy'),
  bothArms(length, [0, 118, 96, 118, 96, 118, 0]),
  through('head', 'rotation', length, [0, 7, -7, 7, 0]),
  track('hearts', 'y', [[0, 0], [length, 36]], 'linear'),
  heartSlots.map(({ name }) => through(name, 'alpha', length, [0, 1, 1, 1, 0])),
];

/** Customers breathe and blink each at their own pace, so that a row of them never moves in step. */
function customer(name, n) {
  const rig = {
    bones: [...upperBones(BUST_BOTTOM, 1), { name: 'drop', parent: 'head', x: 52, y: 72 }],
    slots: [
      ...bodySlots(name, BUST_BOTTOM), ...armSlots(name), ...heartSlots,
      { name: 'sweat', bone: 'drop', sprite: 'prop_sweat', alpha: 0 },
    ],
    animations: {
      idle: idle(3.2 + n * 0.17, 0.6 + ((n * 0.7) % 2.2)),
      happy: animation(1.2, cheering(1.2), swing('body', 'y', 1.2, 0, 7, 3)),
    },
  };
  if (name.startsWith('daily')) {
    rig.animations.frustrating = animation(1.8, wearing('worried'), bothArms(1.8, [-62, -68, -62, -68, -62]),
      through('head', 'rotation', 1.8, [0, 6, -6, 6, -6, 0, 0]), through('head', 'y', 1.8, [0, -2, -5, 0]),
      track('drop', 'y', [[0, 0], [1.8, -22]]), through('sweat', 'alpha', 1.8, [0, 1, 1, 1, 0]));
  }
  return rig;
}

const STRIDE = 0.56;
const striding = [
  through('leg_left', 'y', STRIDE, [0, 12, 0, 0, 0]), through('leg_right', 'y', STRIDE, [0, 0, 0, 12, 0]),
  through('leg_left', 'rotation', STRIDE, [0, -9, 0, 5, 0]), through('leg_right', 'rotation', STRIDE, [0, -5, 0, 9, 0]),
  swing('body', 'y', STRIDE, 0, 5, 2), through('body', 'rotation', STRIDE, [0, -2, 0, 2, 0]),
  through('arm_left', 'rotation', STRIDE, [0, 12, 0, -16, 0]), through('arm_right', 'rotation', STRIDE, [0, 16, 0, -12, 0]),
];
const hopping = (length, height, count) => ['body', 'leg_left', 'leg_right'].map((bone) => swing(bone, 'y', length, 0, height, count));

const chef = {
  bones: [...upperBones(SOLES, 0.84), ...legBones],
  slots: [
    ...legSlots('chef'), ...bodySlots('chef', SOLES),
    { name: 'hammer', bone: 'arm_right', sprite: 'prop_hammer', y: -ARM_LENGTH, rotation: -120, alpha: 0 },
    ...armSlots('chef'),
    { name: 'torso_back', bone: 'body', sprite: 'chef_body_back', y: SOLES - NECK[1], alpha: 0 },
    { name: 'skull_back', bone: 'head', sprite: 'chef_head_back', alpha: 0 },
    ...heartSlots,
  ],
  animations: {
    idle: idle(3.4, 2.1),
    walk: animation(STRIDE, striding),
    walk_back: animation(STRIDE, striding, wearing('nothing'),
      ['torso', 'skull'].map((slot) => [hold(slot, 'alpha', 0), hold(`${slot}_back`, 'alpha', 1)])),
    act: animation(0.5, hold('hammer', 'alpha', 1),
      track('arm_right', 'rotation', [[0, 30], [0.3, 104], [0.4, 22], [0.5, 30]]),
      track('body', 'rotation', [[0, -2], [0.3, 3], [0.4, -4], [0.5, -2]]), hold('arm_left', 'rotation', -18)),
    hello: animation(1.5, wearing('happy'), through('arm_right', 'rotation', 1.5, [0, 120, 92, 120, 92, 120, 0]),
      through('head', 'rotation', 1.5, [0, 7, 7, 0])),
    happy: animation(1.3, cheering(1.3), hopping(1.3, 26, 3)),
  },
};

const giftCharacter = {
  bones: [...upperBones(SOLES, 0.68), ...legBones, { name: 'parcel', parent: 'body', y: 72, scaleX: 1.2, scaleY: 1.1 }],
  slots: [
    ...legSlots('courier'), ...bodySlots('courier', SOLES),
    { name: 'gift', bone: 'parcel', sprite: 'prop_gift' }, ...armSlots('courier'),
  ],
  animations: {
    idle: animation(2.4, breathing(2.4, 1.7), bothArms(2.4, [2, -2, 2]), hopping(2.4, 8, 4),
      through('parcel', 'rotation', 2.4, [0, 7, -7, 7, 0, 0, 0, 0, 0])),
  },
};

const portrait = (sprite) => ({
  bones: [{ name: 'root' }],
  slots: [{ name: 'picture', bone: 'root', sprite }],
  animations: { idle: animation(2.8, swing('root', 'scaleY', 2.8, 1, 1.018), swing('root', 'scaleX', 2.8, 1, 0.994)) },
});

export default {
  chef,
  gift_character: giftCharacter,
  ...Object.fromEntries(Object.keys(customers).map((name, n) => [name, customer(name, n)])),
  ...Object.fromEntries(Object.keys(portraits.sprites).map((name) => [name, portrait(name)])),
};
