// The merge board: its tiles and surroundings, what covers an item, and the marks and effects drawn over one.
import {
  at, blur, circle, clipped, dropShadow, ellipse, emoji, group, linear, path, radial, rect, sprite, stroke,
} from '../kit/svg.mjs';
import {
  BROWN, CREAM, GLOSS, SHADOW, TAN, WHITE, bead, boxShadow, centred, embossed, face, glint, halo, holly, lifted, outline,
  polar, shine, snowflake, star, times,
} from '../kit/gloss.mjs';

const CELL = 140;

const tile = (top, bottom) => sprite(CELL, CELL, rect(1.5, 1.5, 137, 137, 20, linear([top, bottom])));

/** A box that fills a cell, with `trim` on its lid. */
const box = (top, bottom, side, ...trim) => sprite(CELL, CELL, [
  boxShadow(6, 9, 128, 127, 17, 1.5),
  rect(5, 5, 130, 130, 17, side),
  rect(5, 5, 130, 121, 17, linear([top, bottom])),
  clipped(rect(5, 5, 130, 121, 17, WHITE), trim),
  rect(6.5, 6.5, 127, 118, 16, 'none', { stroke: shine(0.4, 0), strokeWidth: 2.5 }),
]);
const carton = (...trim) => box('#E6B273', '#D0954F', '#AE7336', trim);
const TAPE = { opacity: 0.85 };
const seam = (d) => [at(1, 1.5, {}, stroke(d, '#F0C994', 2)), stroke(d, '#A96E32', 2.5)];

function cobweb() {
  const spokes = [92, 110, 127, 144, 161, 178];
  const thread = (radius) => spokes.map((angle, n) =>
    (n ? `Q${polar(radius * 0.87, angle - 8.5)} ` : 'M') + polar(radius, angle)).join('');
  const web = spokes.map((angle, n) => `M0 0L${polar([126, 134, 152, 152, 134, 126][n], angle)}`).join('') +
    [34, 62, 90, 118].map(thread).join('');
  return sprite(CELL, CELL, at(7, 7, {}, stroke(web, '#8E7B66', 4.6, { opacity: 0.4 }), stroke(web, WHITE, 2.4)));
}

/** Two stripes that repeat sideways; each is drawn past the edge so that no seam shows. */
function awning(first, second) {
  const stripe = (x) => `M${x} 0h90V150a45 45 0 0 1-90 0Z`;
  const stripes = [-90, 0, 90, 180];
  return sprite(180, 212, [
    stripes.map((x) => at(0, 7, {}, path(stripe(x), '#1F4B66', { opacity: 0.25, filter: blur(3) }))),
    stripes.map((x, n) => path(stripe(x), n % 2 ? first : second)),
    stripes.map((x) => path(stripe(x), linear([[0, SHADOW, 0.16], [0.6, SHADOW, 0], [0.72, WHITE, 0.22], [0.76, SHADOW, 0.05], [1, SHADOW, 0.1]]))),
  ]);
}

const cloud = (x, y, scale) => at(x, y, { scale },
  path('M-70 20a22 22 0 0 1 6-43a38 38 0 0 1 72-12a30 30 0 0 1 46 15a21 21 0 0 1 8 40Z', WHITE, { opacity: 0.7 }));

/** A time skip blows the clock up to nearly three times its size. */
const enlargeable = (drawing) => ({ ...drawing, density: 2.5, reach: 3 });

const cookBubble = (fill, rim) => sprite(84, 94, lifted(
  path('M32 74A36 36 0 1 1 52 74L42 86Z', fill, outline(rim, 4))));

const brackets = times(4, (n) => at(0, 0, { turn: n * 90 }, [[WHITE, 13], [GLOSS.blue.bottom, 8]].map(([colour, width]) =>
  stroke('M-68-32V-46Q-68-68-46-68H-32', colour, width))));

const board = {
  sprites: {
    cell_light: tile('#FDF2D8', '#FAECCB'),
    cell_dark: tile('#F5E1B8', '#F2DAAC'),
    cell_done: tile('#D2F2AB', '#B2E585'),
    cell_cooking: tile('#FFE0B0', '#FFC583'),
    cell_selected: centred(152, brackets),
    board_frame: sprite(160, 160, [
      rect(0, 4, 160, 156, 46, '#F3CD96'),
      rect(0, 0, 160, 156, 46, linear(['#A0642F', '#B57940'])),
      rect(9, 9, 142, 138, 38, '#C2904F'),
      rect(9, 14, 142, 133, 36, '#DDB27A'),
    ], { border: [56, 56, 56, 56] }),
    board_sky: sprite(1440, 520, [
      rect(0, 0, 1440, 520, 0, linear(['#7FCDF2', '#A9E1F6', '#DDF5F7'])),
      cloud(170, 290, 1.1), cloud(620, 250, 0.8), cloud(1010, 310, 1), cloud(1340, 250, 0.9),
      path('M0 450Q180 370 380 440T780 430T1160 420T1440 430V520H0Z', '#B5E3B4'),
      path('M0 470Q260 430 520 475T1000 465T1440 460V520H0Z', '#98D596'),
    ], { density: 0.4 }),
    board_counter: sprite(256, 64, [
      rect(0, 44, 256, 20, 0, linear([[0, SHADOW, 0.35], [1, SHADOW, 0]])),
      rect(0, 0, 256, 46, 0, linear(['#B9793E', '#9C5F2C'])),
      rect(0, 0, 256, 14, 0, linear(['#E2A968', '#CC8E4E'])),
    ], { border: [8, 0, 8, 0] }),
    board_wood: sprite(1440, 1800, [
      rect(0, 0, 1440, 1800, 0, linear(['#E8BA7E', '#D9A060'])),
      times(8, (n) => [
        rect(n * 180, 0, 180, 1800, 0, n % 2 ? WHITE : SHADOW, { opacity: 0.035 }),
        stroke(`M${n * 180} 0V1800`, '#B67C40', 4, { opacity: 0.5 }),
        times(7, (k) => stroke(`M${n * 180 + 30 + ((k * 53 + n * 31) % 120)} ${k * 260 - ((n * 97) % 200)}q10 90 0 170t0 130`,
          '#B67C40', 3, { opacity: 0.18 })),
      ]),
    ], { density: 0.35 }),
    awning: awning('#F26B62', CREAM),
    awning_christmas: awning('#D93B3B', '#2F9A5A'),
    snowflake: centred(48, snowflake(0, 0, 22)),

    status_bubble: centred(CELL,
      circle(0, 0, 66, radial([[0, WHITE, 0.08], [0.7, '#BDEBFF', 0.22], [0.92, '#7CCBF7', 0.6], [1, '#C5A8FF', 0.75]]), outline(WHITE, 2.5)),
      stroke('M-52-18A55 55 0 0 1-24-49', WHITE, 8, { opacity: 0.9 }), circle(-9, -54, 4, WHITE),
      stroke('M52 22A56 56 0 0 1 22 52', '#FFD9F4', 5, { opacity: 0.9 })),
    status_cobweb: cobweb(),
    status_cover_1: carton(seam('M5 66H135'), rect(56, 0, 28, 130, 0, '#F4D6A4', TAPE)),
    status_cover_2: carton(seam('M70 5V126'), rect(0, 52, 140, 26, 0, '#F4D6A4', TAPE),
      rect(84, 88, 38, 26, 4, CREAM), stroke('M91 97H115M91 105H107', TAN, 3),
      stroke('M22 40V21M17 26L22 20L27 26M39 40V21M34 26L39 20L44 26', '#A96E32', 3)),
    status_cover_3: carton(seam('M5 42H135M5 88H135'), stroke('M70 0V130M0 65H140', '#A96E32', 7), stroke('M70 0V130M0 65H140', '#FBE7C2', 4.5),
      lifted(stroke('M70 65C40 28 30 62 70 65C110 62 100 28 70 65L54 86M70 65L87 85', '#FBE7C2', 4.5))),
    status_cover_christmas: box('#F0645A', '#D43C3C', '#A32630',
      [[29, 30], [111, 30], [29, 102], [111, 102]].map(([x, y]) => snowflake(x, y, 13, '#FFD9D2')),
      rect(59, 0, 22, 130, 0, face(GLOSS.gold)), rect(0, 55, 140, 22, 0, face(GLOSS.gold)), lifted(holly(70, 64, 0.95))),
    status_lock: centred(96, lifted(stroke('M-19-6V-20A19 19 0 0 1 19-20V-6', '#8C93A8', 12), stroke('M-20-6V-21A19 19 0 0 1 18-21V-6', '#E4E8F2', 6),
      rect(-38, -12, 76, 55, 15, GLOSS.gold.lip), rect(-38, -12, 76, 50, 15, face(GLOSS.gold)), rect(-31, -8, 62, 13, 6, shine(0.6, 0.1)))),

    mark_energy: centred(56, lifted(path('M7-23L-15 3H-2L-7 21L15-6H2Z', WHITE, outline(WHITE, 8))),
      path('M7-23L-15 3H-2L-7 21L15-6H2Z', linear(['#FFD84A', '#FF7A2E']), outline('#F58A25', 2))),
    mark_max: centred(56, lifted(emoji('👑', 0, -4, 52))),
    mark_daily: centred(60, bead(0, -1, 26.5, GLOSS.purple, 3.5), embossed('M-11-2L-3 6L11-10', 6.5, GLOSS.purple)),
    mark_extra: centred(56, lifted(star(0, 0, 23, GLOSS.purple))),
    mark_key: centred(56, bead(0, -1, 24.5, GLOSS.blue, 3), emoji('🔑', 0, -2, 34)),
    mark_charges: centred(52, bead(0, -1, 22.5, GLOSS.purple, 3)),
    mark_sleep: centred(56, lifted(emoji('💤', 0, -2, 48))),
    clock_face: enlargeable(centred(56, rect(-6, -28, 12, 8, 3, GLOSS.blue.lip), bead(0, 0, 24, GLOSS.blue), circle(0, 0, 18.5, WHITE))),
    clock_fill: enlargeable(centred(36, circle(0, 0, 17, face(GLOSS.orange)))),
    clock_hands: enlargeable(centred(36, stroke('M0-12V0L8 5', BROWN, 3.5))),
    cook_bubble: cookBubble(WHITE, TAN),
    cook_bubble_done: cookBubble('#DDF7BC', GLOSS.green.bottom),
    cook_spinner: centred(56, bead(0, 0, 24, GLOSS.orange, 3),
      [0, 180].map((turn) => at(0, 0, { turn }, stroke('M-12-3A12.5 12.5 0 0 1 10-7M11-14V-6H3', WHITE, 4)))),
    steam: sprite(40, 72, stroke('M20 62C4 46 34 34 20 10', linear([[0, WHITE, 0.2], [0.5, WHITE], [1, WHITE, 0.5]]), 11, { filter: blur(1.6) })),

    effect_merge: centred(200, circle(0, 0, 100, halo('#FFF3A6')), circle(0, 0, 76, 'none', { ...outline('#FFD43B', 10), filter: blur(4) }),
      circle(0, 0, 76, 'none', outline(WHITE, 4)), times(6, (n) => glint(...polar(76, n * 60), n % 2 ? 12 : 19))),
    effect_spawn: centred(180, circle(0, 0, 70, halo(WHITE, 0.8)),
      times(10, (n) => stroke(`M${polar(n % 2 ? 62 : 54, n * 36)}L${polar(n % 2 ? 74 : 84, n * 36)}`, n % 2 ? WHITE : '#FFD43B', 8))),
    effect_glow_gold: centred(160, circle(0, 0, 80, halo('#FFD230'))),
    effect_glow_blue: centred(160, circle(0, 0, 80, halo('#49BDFF'))),
    effect_twinkle: centred(48, group({ filter: dropShadow(0, 2, 0.9, '#FFB400') }, glint(0, 0, 20))),
    effect_time_skip: centred(150, circle(0, 0, 75, halo('#9FE0FF', 0.8)), times(3, (n) => at(0, 0, { turn: n * 120 },
      [[WHITE, 12], [GLOSS.blue.bottom, 6]].map(([colour, width]) => stroke('M-42-40A58 58 0 0 1 30-50M24-64L32-49L16-44', colour, width))))),
    item_shadow: sprite(100, 32, ellipse(50, 16, 50, 16, halo(SHADOW, 0.3))),
  },
};

// Shown larger than their size for as long as a player looks: what an item wears, its covers, marks and effects, is
// lifted with it to 1.18 times its size, or swells with it while it can be merged; the rays behind an item that can be
// merged turn at 1.3 times theirs, and burst out to 1.5; the awning is stretched down over a notch.
const worn = Object.keys(board.sprites).filter((name) => /^(status|mark|effect)_|^steam$/.test(name));
const SHOWN_LARGER = { ...Object.fromEntries(worn.map((name) => [name, 1.2])), effect_merge: 1.5, awning: 1.5, awning_christmas: 1.5 };
for (const [name, reach] of Object.entries(SHOWN_LARGER)) board.sprites[name] = { ...board.sprites[name], reach };

export default board;
