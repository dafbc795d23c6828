// What the shop sells: hoards of gems and coins that grow with the price, and the pictures of its pop-ups.
import { ball, box, groove, mirrored, oval, put, row, solid, tone, twinkle } from '../kit/clay.mjs';
import { GLOSS, WHITE, boxShadow, face, shine } from '../kit/gloss.mjs';
import { basket, cartwheel, crate, heap, sack } from '../kit/props.mjs';
import { at, circle, darker, dropShadow, emoji, group, lighter, rect, sprite, stroke } from '../kit/svg.mjs';
import treasures from './items/treasures.mjs';
import { inShop } from './offers/pictures.mjs';

const GEM = '💎';
const COIN = '🪙';
const BOLT = '⚡';

/** A drawing in an item icon's box, enlarged to `size`. */
const picture = (drawing, size = 240) =>
  sprite(size, size, at(0, 0, { scale: size / 160 }, group({ filter: dropShadow(3, 2, 0.32) }, put(drawing, 80, 79, 0.94))));

const sparkles = [twinkle(14, 36, 9), twinkle(146, 24, 8), twinkle(150, 84, 6)];

/** A pyramid of `rows` rows that stands on `base`, with `widest` pieces at the bottom. */
const pile = (piece, base, widest, rows, size) => heap(
  ...Array.from({ length: rows }, (_, n) => rows - 1 - n).flatMap((storey) => {
    const count = widest - storey;
    return row(count, 80 - (count - 1) * size * 0.33, size * 0.66,
      (x, n) => [piece, x, base - storey * size * 0.42, size, ((n * 37 + storey * 23) % 50) - 25]);
  }),
);

const spilled = (piece, size = 38) => heap([piece, 20, 134, size, -20], [piece, 140, 134, size, 16]);

const pouch = (piece, colour) => [
  pile(piece, 52, 3, 2, 44),
  solid('M44 62 C8 100 24 144 80 144 C136 144 152 100 116 62Z', colour, 5),
  box(36, 56, 88, 15, 7, tone.gold), ball(80, 108, 23, tone.cream), emoji(piece, 80, 108, 36),
];

const openChest = (goods, wood, metal) => [
  solid('M22 84 L16 36 Q16 16 40 16 H120 Q144 16 144 36 L138 84Z', metal, 4),
  solid('M31 84 L27 38 Q27 27 42 27 H118 Q133 27 133 38 L129 84Z', darker(wood, 0.35), 2),
  goods,
  box(16, 88, 128, 56, 9, wood), groove('M20 120 H140', wood), mirrored(box(30, 88, 15, 57, 4, metal)),
  box(11, 84, 138, 13, 6, metal), box(66, 86, 28, 32, 9, metal), ball(80, 102, 7, tone.berry),
];

const cart = (piece, colour) => [
  pile(piece, 70, 5, 4, 40),
  solid('M10 80 H150 L134 128 H26Z', colour, 5), box(4, 74, 152, 14, 7, tone.gold),
  groove('M52 92 L57 126 M108 92 L103 126', colour), ball(80, 107, 14, tone.gold), emoji('👑', 80, 105, 22),
  cartwheel(42, 133, 18), cartwheel(118, 133, 18),
];

const hoards = (piece, cloth) => [
  pile(piece, 108, 2, 2, 66),
  [pile(piece, 116, 3, 3, 60), twinkle(26, 48, 8)],
  [pouch(piece, cloth), spilled(piece)],
  [crate(pile(piece, 76, 4, 3, 44)), spilled(piece), twinkle(20, 40, 8)],
  [openChest(pile(piece, 78, 4, 3, 42), tone.wood, tone.gold), spilled(piece), sparkles],
  [cart(piece, cloth), sparkles],
];

const numbered = (name, drawings) =>
  Object.fromEntries(drawings.map((drawing, n) => [`${name}_${n + 1}`, picture(drawing)]));

const television = (screen) => [
  stroke('M58 14 L80 40 L104 12', tone.slate, 5), ball(58, 14, 6, tone.coral), ball(104, 12, 6, tone.coral),
  mirrored(box(32, 128, 16, 18, 5, tone.bark)), box(10, 36, 140, 100, 22, tone.coral), box(21, 47, 100, 78, 15, tone.navy),
  ball(135, 66, 7, tone.cream), ball(135, 88, 7, tone.cream), groove('M129 106 h12 M129 114 h12', tone.coral), screen,
];
const play = solid('M58 66 L92 86 L58 106Z', tone.white, 2);
const barred = [
  circle(80, 80, 68, 'none', { stroke: WHITE, strokeWidth: 20 }), stroke('M33 33 L127 127', WHITE, 20),
  circle(80, 80, 68, 'none', { stroke: tone.red, strokeWidth: 13 }), stroke('M33 33 L127 127', tone.red, 13),
];

const banner = sprite(140, 140, [
  boxShadow(7, 12, 126, 122, 40), rect(4, 4, 132, 128, 42, GLOSS.purple.lip), rect(4, 4, 132, 121, 42, face(GLOSS.purple)),
  rect(9, 9, 122, 111, 37, 'none', { stroke: shine(0.6, 0.15), strokeWidth: 3 }),
], { border: [52, 52, 52, 58] });

export default {
  sprites: {
    // The daily packs stand on the gem tab, which must open without decoding another page.
    ...inShop,
    ...numbered('shop_gems', hoards(GEM, tone.violet)),
    ...numbered('shop_coins', hoards(COIN, tone.red)),
    ...numbered('shop_bundle', [
      [basket(heap([BOLT, 44, 58, 62, -14], [COIN, 116, 64, 52], [GEM, 82, 62, 62])), sparkles],
      [sack(tone.teal, heap([BOLT, 50, 36, 56, -14], [COIN, 110, 42, 44], [GEM, 80, 38, 52]), emoji('⭐', 80, 106, 44)), sparkles],
      [openChest(heap([BOLT, 44, 60, 60, -14], [COIN, 118, 68, 46], [GEM, 82, 62, 62]), tone.berry, tone.gold), sparkles],
    ]),
    shop_energy_1: picture(emoji(BOLT, 80, 80, 136), 280),
    shop_energy_2: picture(heap([BOLT, 40, 88, 104, -10], [BOLT, 120, 88, 104, 10], [BOLT, 80, 78, 144]), 280),
    shop_energy_pack: picture([crate(pile(BOLT, 66, 3, 2, 66), tone.blue), spilled(GEM)]),
    shop_hourglass: picture([
      put(treasures[209][4], 42, 98, 0.52, -8), put(treasures[209][3], 122, 102, 0.46, 10), emoji('⏳', 80, 76, 128), sparkles,
    ], 420),
    shop_ad_break: picture([television(play), oval(128, 126, 28, 28, lighter(tone.cream, 0.4)), emoji('⏱️', 128, 124, 54)], 340),
    shop_no_ads: picture([put(television(play), 80, 78, 0.74), barred], 340),
    shop_banner: banner,
  },
};
