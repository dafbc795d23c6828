// The timed offers: a picture for each, and the stages and cards that they stand on.
import { ball, box, groove, mirrored, oval, put, rod, row, shine as gleam, solid, tone, twinkle } from '../../kit/clay.mjs';
import { GLOSS, WHITE, bead, boxShadow, centred, face, glint, halo, lifted, outline, shine, starPoints, times } from '../../kit/gloss.mjs';
import { awning, basket, crate, heap, sack } from '../../kit/props.mjs';
import {
  at, circle, clipped, darker, dropShadow, ellipse, emoji, group, lighter, linear, path, polygon, radial, rect, sprite, stroke,
} from '../../kit/svg.mjs';
import treasures from '../items/treasures.mjs';

const GEM = '💎';
const COIN = '🪙';
const BOLT = '⚡';

/** A drawing in an item icon's box, enlarged to `size`. */
const picture = (drawing, size) =>
  sprite(size, size, at(0, 0, { scale: size / 160 }, group({ filter: dropShadow(3, 2, 0.32) }, put(drawing, 80, 79, 0.95))));

const series = (name, size, drawings) =>
  Object.fromEntries(drawings.map((drawing, n) => [`offer_${name}_${n + 1}`, picture(drawing, size)]));

const sparkles = [twinkle(12, 44, 8), twinkle(148, 30, 7), twinkle(152, 92, 5)];

// Piggy banks.

/** A pig that faces left. `coat` is painted on its body and `finery` is worn over everything. */
const piggy = (colour, { coat, finery, trotters = darker(colour, 0.14) }) => [
  rod('M136 86 q15 -3 13 -13 q-3 -7 -8 -2 q-2 8 12 8', darker(colour, 0.08), 4.5),
  box(56, 116, 19, 26, 8, darker(trotters, 0.14)), box(108, 114, 19, 26, 8, darker(trotters, 0.14)),
  solid('M36 62 Q26 42 34 34 Q50 36 56 52Z', darker(colour, 0.12), 3),
  box(40, 118, 21, 28, 9, trotters), box(92, 118, 21, 28, 9, trotters),
  oval(82, 91, 59, 46, colour),
  coat && clipped(ellipse(82, 91, 59, 46, WHITE), coat),
  solid('M62 60 Q60 38 72 34 Q86 44 82 62Z', colour, 3), path('M67 57 Q66 44 72 41 Q79 48 77 58Z', tone.berry, { opacity: 0.4 }),
  rect(88, 52, 26, 6, 3, darker(colour, 0.6), { transform: 'rotate(12 101 55)' }),
  ellipse(66, 100, 9, 6, tone.berry, { opacity: 0.3 }),
  oval(30, 98, 20, 16, darker(colour, 0.07)),
  ellipse(23, 98, 3, 5, darker(colour, 0.55)), ellipse(36, 99, 3, 5, darker(colour, 0.55)),
  [[35, 74], [59, 79]].map(([x, y]) => [ellipse(x, y, 4.2, 5.6, '#3A2430'), circle(x + 1.2, y - 2, 1.7, WHITE)]),
  stroke('M47 113 q7 5 13 -2', darker(colour, 0.5), 2.4), gleam('M120 68 q9 7 12 18', 4),
  finery,
];

const droppedGem = emoji(GEM, 103, 36, 34, { turn: 14 });
const daisy = (x, y) =>
  [times(5, (n) => at(x, y, { turn: n * 72 }, ellipse(0, -6, 3.6, 5.5, WHITE))), circle(x, y, 3.4, tone.gold)];
const saddle = (cloth, trim) => [
  path('M84 40 V100 Q106 120 128 100 V40Z', linear([lighter(cloth, 0.15), darker(cloth, 0.12)]), outline(trim, 4.5)),
];

const piggyBanks = [
  [piggy('#FFA3BE', { finery: droppedGem }), emoji(GEM, 138, 136, 26, { turn: -14 })],
  [
    piggy('#9ADCF5', { coat: [daisy(100, 84), daisy(124, 102), daisy(92, 116)], finery: [droppedGem, emoji('🎀', 52, 46, 32, { turn: -16 })] }),
    heap([GEM, 140, 134, 30, 14], [GEM, 18, 136, 26, -18]), twinkle(144, 40, 7),
  ],
  [
    piggy('#DADDF0', {
      trotters: tone.slate,
      coat: saddle(tone.teal, tone.white),
      finery: [emoji('⭐', 106, 88, 26), droppedGem, emoji('🎩', 48, 32, 50, { turn: -14 }), circle(59, 79, 10, 'none', outline(tone.gold, 2.6))],
    }),
    heap([GEM, 144, 120, 28, 22], [GEM, 132, 138, 32, -8], [GEM, 18, 136, 30, -18]), sparkles,
  ],
  [
    oval(80, 138, 72, 15, tone.berry), mirrored(ball(9, 141, 6, tone.gold)),
    put(piggy('#FFCB3D', {
      coat: saddle(tone.berry, tone.white),
      finery: [emoji(GEM, 106, 88, 28), droppedGem, emoji('👑', 49, 30, 54, { turn: -14 })],
    }), 80, 74, 0.97),
    heap([GEM, 144, 116, 28, 22], [GEM, 128, 137, 32, -8], [GEM, 14, 124, 26, -24], [GEM, 30, 140, 28, 8], [GEM, 76, 143, 24]),
    sparkles,
  ],
];

// Packs.

/** A gift box with its lid thrown off and `goods` rising from it. */
const openGift = (goods, paper, ribbon) => [
  rect(30, 76, 100, 20, 4, darker(paper, 0.5)), goods,
  box(28, 90, 104, 55, 8, paper), box(70, 90, 20, 55, 3, ribbon), box(22, 84, 116, 17, 6, lighter(paper, 0.12)),
  mirrored([solid('M78 96 Q52 76 50 96 Q52 114 78 98Z', ribbon, 3)]), ball(80, 97, 8, ribbon),
];

const shoppingBag = (goods, colour, mark) => [
  goods, solid('M34 72 H126 L134 142 H26Z', colour, 5), box(31, 68, 98, 12, 4, lighter(colour, 0.25)),
  rod('M60 88 C60 116 100 116 100 88', tone.cream, 5), mark,
];

const trunk = (goods, leather) => [
  solid('M24 88 L18 40 Q18 26 34 26 H126 Q142 26 142 40 L136 88Z', leather, 4),
  solid('M32 88 L28 43 Q28 35 38 35 H122 Q132 35 132 43 L128 88Z', tone.cream, 2), goods,
  box(14, 92, 132, 52, 11, leather), mirrored([box(34, 92, 14, 52, 3, tone.bark), box(31, 106, 20, 15, 4, tone.gold)]),
  rod('M66 110 q14 18 28 0', tone.bark, 6),
];

const cupboard = (wood, shelves) => [
  mirrored(box(24, 134, 14, 14, 4, darker(wood, 0.2))), box(16, 16, 128, 124, 10, wood),
  shelves.map((things, n) => [
    rect(26, 26 + n * 37, 108, 31, 5, darker(wood, 0.45)), things.map((thing, m) => emoji(thing, 45 + m * 35, 42 + n * 37, 30)),
  ]),
  box(10, 10, 140, 12, 6, lighter(wood, 0.15)),
];

const plus = [ball(130, 124, 21, tone.green), stroke('M120 124 h20 M130 114 v20', WHITE, 7), emoji(GEM, 24, 130, 42, { turn: -14 })];
const [wand, mirror, timer] = [treasures[212][0], treasures[213][0], treasures[209][2]];

const stall = (goods) => [
  mirrored(box(22, 40, 9, 70, 3, tone.bark)), goods, box(14, 102, 132, 42, 8, tone.wood), groove('M20 124 H140', tone.wood),
  awning(8, 14, 144, 26, tone.violet),
];

const deckChair = [
  rod('M52 138 L62 50', tone.white, 5),
  put([
    solid('M8 78 Q20 14 80 14 Q140 14 152 78 Q134 64 116 78 Q98 64 80 78 Q62 64 44 78 Q26 64 8 78Z', tone.coral, 4),
    solid('M80 15 Q48 32 45 76 Q62 63 79 76Z', tone.white, 2), solid('M81 15 Q140 16 151 76 Q134 63 117 76 Q112 32 81 15Z', tone.white, 2),
  ], 60, 58, 0.76, 6),
  rod('M70 140 L138 72 M84 112 L134 140', tone.wood, 6),
  solid('M128 68 L146 78 Q124 126 78 124 L64 112 Q110 112 128 68Z', tone.teal, 3),
  stroke('M137 74 Q117 119 72 118', WHITE, 5, { opacity: 0.85 }), emoji('🍹', 26, 120, 46),
];

// Stages and cards.

const stage = (light, deep) => {
  const [width, height] = [836, 560];
  const shape = (fill, more) => rect(3, 3, width - 6, height - 6, 46, fill, more);
  return sprite(width, height, [
    clipped(shape(WHITE),
      shape(radial([light, deep], 0.5, 0.5, 0.72)),
      times(12, (n) => at(width / 2, height / 2, { turn: n * 30 }, path('M0 0L-70-560H70Z', WHITE, { opacity: 0.1 }))),
      ellipse(width / 2, height - 10, 520, 100, deep, { opacity: 0.55 }),
      [[90, 300, 20], [150, 430, 12], [690, 100, 22], [760, 250, 13], [716, 410, 18], [250, 60, 11]].map(([x, y, r]) => glint(x, y, r))),
    shape('none', outline(darker(deep, 0.15), 5)),
  ]);
};

const card = (colours) => sprite(140, 140, [
  boxShadow(7, 12, 126, 122, 38), rect(4, 4, 132, 128, 40, colours.lip), rect(4, 4, 132, 121, 40, face(colours)),
  rect(9, 9, 122, 111, 35, 'none', { stroke: shine(0.6, 0.15), strokeWidth: 3 }),
], { border: [50, 50, 50, 56] });

// Cooler than the buy button that stands on it.
const TEAL = { top: '#7BE3CB', bottom: '#2DB5A8', lip: '#1B8580' };

const beachShape = (fill, more) => rect(3, 3, 870, 304, 44, fill, more);
const beach = sprite(876, 310, [
  clipped(beachShape(WHITE),
    beachShape(linear(['#55B9F7', '#C5EEFF'])), circle(60, 40, 150, halo('#FFF6B8')),
    rect(0, 196, 876, 114, 0, linear(['#2FB4DC', '#86E5E8'])),
    row(4, 360, 140, (x, n) => stroke(`M${x} ${208 + (n % 2) * 10} h50`, WHITE, 4, { opacity: 0.55 })),
    path('M0 214 Q220 206 420 252 T876 262 V310 H0Z', linear(['#FFEBB8', '#F7CE85']), outline(WHITE, 7)),
    at(36, 10, { scale: 1.85 }, lifted(deckChair)), emoji('🐚', 816, 278, 40, { turn: 20 })),
  beachShape('none', outline('#2B97E8', 5)),
]);

const pictures = {
  ...series('piggy', 450, piggyBanks),
  ...series('starter', 450, [
    [openGift(heap([BOLT, 42, 58, 60, -18], [COIN, 120, 68, 44, 12], ['🧁', 104, 36, 46, 12], [GEM, 76, 60, 60, -6]), tone.red, tone.gold),
      heap([COIN, 18, 134, 30, -16], [GEM, 142, 134, 32, 14]), sparkles],
    [trunk([put(timer, 120, 66, 0.44, 12), heap([BOLT, 40, 66, 60, -16], ['🍰', 80, 46, 52], [COIN, 58, 86, 36], [GEM, 90, 80, 46, 8])], tone.teal),
      heap([GEM, 16, 136, 30, -16], [COIN, 144, 136, 30, 14]), sparkles],
  ]),
  ...series('daily', 260, [
    shoppingBag(heap([BOLT, 58, 54, 70, -14], [GEM, 100, 60, 56, 12]), tone.orange),
    [openGift([put(mirror, 118, 54, 0.46, 16), heap([BOLT, 44, 54, 66, -16], [GEM, 80, 62, 56])], tone.berry, tone.yellow), twinkle(14, 30, 8)],
    [trunk([put(wand, 116, 52, 0.54, 6), heap([BOLT, 40, 62, 64, -16], ['👑', 78, 38, 52], [GEM, 64, 82, 42, -10], [GEM, 98, 82, 42, 10])], tone.red), sparkles],
  ]),
  offer_sold_out: picture([stall([rod('M62 46 L58 64 M98 46 L102 64', tone.cream, 3), box(46, 60, 68, 36, 9, tone.navy), emoji('🌙', 70, 78, 28), twinkle(98, 76, 8)])], 330),
  ...series('pack', 230, [
    crate(heap([BOLT, 46, 60, 68, -14], [BOLT, 114, 60, 68, 14], [GEM, 80, 68, 56])),
    sack(tone.berry, heap([COIN, 54, 44, 44], [COIN, 108, 44, 44], [GEM, 80, 36, 48]), emoji(COIN, 80, 108, 46)),
    [put(wand, 112, 48, 0.56, 4), put(timer, 46, 54, 0.48, -14), emoji(GEM, 80, 62, 46),
      box(38, 84, 84, 60, 14, tone.navy), box(38, 94, 84, 14, 2, tone.berry), oval(80, 86, 62, 11, tone.navy), emoji('⭐', 80, 124, 26)],
  ]),
  offer_pack_icon: picture(stall(heap([BOLT, 50, 80, 50, -10], [COIN, 112, 86, 38], [GEM, 82, 84, 46])), 130),
  ...series('storage', 450, [
    [basket(heap(['🥖', 48, 66, 62, -10], ['🧀', 112, 76, 48], ['🍓', 80, 76, 46])), plus, twinkle(146, 36, 7)],
    [trunk(heap(['🥖', 44, 66, 60, -10], ['🍯', 116, 72, 48], ['🍰', 80, 70, 54]), tone.blue), plus, sparkles],
    [cupboard(tone.wood, [['🍯', '🧀', '🥐'], ['🍰', '🍓', '🥛'], ['🥕', '🍞', '🍇']]), plus, twinkle(152, 44, 7), twinkle(7, 70, 6)],
  ]),
  offer_relax: picture(deckChair, 130),
  offer_beach: beach,
  offer_step_open: centred(76, bead(0, 0, 34, GLOSS.orange, 4)),
  offer_step_done: centred(76, bead(0, 0, 34, GLOSS.green, 4)),
  offer_burst: centred(230, lifted(
    polygon(starPoints(14, 104, 88), WHITE, outline(WHITE, 12)),
    polygon(starPoints(14, 97, 82), face(GLOSS.red), outline(face(GLOSS.red), 7)))),
  offer_stage_orange: stage('#FFE9A0', '#FF9A3C'),
  offer_stage_purple: stage('#EBCFFF', '#9560E6'),
  offer_stage_green: stage('#E4FAB4', '#5DBB5A'),
  offer_stage_blue: stage('#D8F4FF', '#4AA9F0'),
  offer_stage_night: stage('#8F7BE8', '#2F2A73'),
  offer_card_teal: card(TEAL),
  offer_card_blue: card(GLOSS.blue),
  offer_card_orange: card(GLOSS.orange),
  offer_card_purple: card(GLOSS.purple),
};

const ON_A_BUTTON = /^offer_(piggy_\d|starter_\d|daily_1|pack_icon|relax|burst)$/;
const IN_THE_SHOP = /^offer_(pack_\d|card_\w+)$/;
const those = (isWanted) => Object.fromEntries(Object.entries(pictures).filter(([name]) => isWanted(name)));

export const onButtons = those((name) => ON_A_BUTTON.test(name));
export const inShop = those((name) => IN_THE_SHOP.test(name));
export const inPopups = those((name) => !ON_A_BUTTON.test(name) && !IN_THE_SHOP.test(name));
