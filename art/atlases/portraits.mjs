// The half-length portraits that speak in the tutorials.
import { at, emoji, sprite } from '../kit/svg.mjs';
import { builder, chef, grandma } from './characters/cast.mjs';
import { figure } from './characters/figure.mjs';

const portrait = (person, pose, ...props) =>
  sprite(420, 520, at(210, 246, { scale: 2.2 }, figure(person, { legs: false, ...pose }), props), { pivot: [210, 520] });

export default {
  sprites: {
    portrait_chef: portrait(chef, { arms: [12, 112], holds: emoji('🥄', 0, -16, 50, { turn: 45 }) }),
    portrait_chef_happy: portrait(chef, { mood: 'happy', arms: [124, 124] }, emoji('✨', 74, -44, 34), emoji('✨', -76, -24, 24)),
    portrait_chef_worried: portrait(chef, { mood: 'worried', arms: [-50, -50] }, emoji('💧', 66, -22, 26)),
    portrait_grandma: portrait(grandma, { arms: [12, 122], holds: emoji('🧁', 0, -24, 36) }),
    portrait_grandma_happy: portrait(grandma, { mood: 'happy', arms: [118, 118] }, emoji('❤️', 70, -56, 30, { turn: 15 }), emoji('❤️', -72, -40, 20, { turn: -15 })),
    portrait_builder: portrait(builder, { arms: [12, 100], holds: emoji('🔨', -6, -18, 54, { turn: 30 }) }),
  },
};
