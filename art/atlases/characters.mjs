// The cut-out pieces that `rigs/people.mjs` moves.
import { at, emoji, path, rect, sprite, stroke } from '../kit/svg.mjs';
import { GLOSS, WHITE, centred, face, outline } from '../kit/gloss.mjs';
import { chef, chefFromBehind, courier, customers } from './characters/cast.mjs';
import { EXPRESSIONS, NECK, arm, backOfHead, clay, head, leg, torso } from './characters/figure.mjs';

/** The part of a drawing between two corners, turning about `joint`. */
const piece = ([left, top, right, bottom], joint, drawing) =>
  sprite(right - left, bottom - top, at(-left, -top, {}, drawing), { pivot: [joint[0] - left, joint[1] - top] });

const ORIGIN = [0, 0];
const headPiece = (drawing, top = -92) => piece([-78, top, 78, 74], NECK, drawing);
const bodyPiece = (person, bottom) => piece([-48, 34, 48, bottom], NECK, torso(person));
const armPiece = (person) => piece([-16, -14, 16, 62], ORIGIN, arm(person));

// The customers and their faces are drawn above the board without the chef and the courier: they have pages of their own.
const CUSTOMERS = { pages: 'customers' };
const bust = ([name, person]) => [
  [`${name}_head`, { ...headPiece(head(person)), ...CUSTOMERS }],
  [`${name}_body`, { ...bodyPiece(person, 124), ...CUSTOMERS }],
  [`${name}_arm`, { ...armPiece(person), ...CUSTOMERS }],
];

const walker = (name, person) => ({
  [`${name}_head`]: headPiece(head(person), -112),
  [`${name}_body`]: bodyPiece(person, 140),
  [`${name}_arm`]: armPiece(person),
  [`${name}_leg`]: piece([-16, -8, 18, 46], ORIGIN, leg(person)),
});

export default {
  density: 1.5,
  sprites: {
    ...Object.fromEntries(Object.entries(customers).flatMap(bust)),
    ...Object.fromEntries(Object.entries(EXPRESSIONS).map(([name, drawing]) =>
      [`face_${name}`, { ...piece([-36, -24, 36, 46], NECK, drawing), ...CUSTOMERS }])),
    ...walker('chef', chef),
    ...walker('courier', courier),
    chef_head_back: headPiece(backOfHead(chefFromBehind), -112),
    chef_body_back: bodyPiece(chefFromBehind, 140),
    prop_hammer: piece([-26, -62, 26, 16], ORIGIN, [clay(3, rect(-5, -46, 10, 60, 5, '#C98544')), clay(5, rect(-24, -60, 48, 24, 7, '#93A0B8'))]),
    prop_gift: centred(88, emoji('🎁', 0, 0, 88)),
    prop_heart: centred(40, emoji('❤️', 0, 0, 40)),
    prop_sweat: centred(32, path('M0-13Q16 12 0 13Q-16 12 0-13Z', face(GLOSS.blue), outline(WHITE, 2)), stroke('M-3 3Q-4 7-1 8', WHITE, 2)),
    prop_twinkle: centred(48, path('M0-21Q3-3 21 0Q3 3 0 21Q-3 3-21 0Q-3-3 0-21Z', '#FFFBD9', outline('#FFC229', 3))),
  },
};
