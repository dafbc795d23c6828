// The small pictures on buttons. They come from the picture set, unless its own is too pale for a cream button.
import { at, circle, clipped, ellipse, emoji, linear, path, rect, sprite, stroke } from '../../kit/svg.mjs';
import { BROWN, GLOSS, WHITE, face, glint, halo, lifted, outline, shine, times } from '../../kit/gloss.mjs';

const glyph = (...drawing) => sprite(112, 112, lifted(at(56, 54, {}, drawing)));

const PICTURES = {
  calendar: '📅', gift: '🎁', basket: '🧺', home: '🏠', tasks: '📋', brush: '🖌️', book: '📖', hammer: '🔨', lock: '🔒',
  clock: '⏰', hourglass: '⏳', language: '🌍', mail: '💌', games: '🎮', crown: '👑', heart: '❤️', trophy: '🏆',
  warning: '⚠️', bell: '🔔',
};

/** A line drawing as a thick glossy tube; `solid` parts are filled. */
const tube = (d, width, colours, solid = '') => [[3, colours.lip, 5], [0, colours.lip, 5], [0, colours.bottom, 0]]
  .map(([drop, colour, extra]) => at(0, drop, {}, stroke(d, colour, width + extra), solid && path(solid, colour, outline(colour, 6 + extra))))
  .concat(at(-1, -2, {}, stroke(d, colours.top, width * 0.45), solid && path(solid, colours.top, { opacity: 0.7 })));

const gear = (fill) => [times(4, (n) => rect(-11, -46, 22, 92, 7, fill, { transform: `rotate(${n * 45})` })), circle(0, 0, 35, fill)];

const screen = (colours) => [
  rect(-46, -33, 92, 72, 18, colours.lip), rect(-46, -35, 92, 68, 18, face(colours)), rect(-38, -30, 76, 18, 9, shine(0.45, 0.1)),
  path('M-10-16L17-1L-10 14Z', WHITE, outline(WHITE, 8)),
];

const WOOD = linear(['#D98C45', '#A55A26']);
const bands = (y, height) => [-34, 22].map((x) => rect(x, y, 12, height, 3, face(GLOSS.gold)));
const chestBody = [
  rect(-45, 0, 90, 44, 8, WOOD), stroke('M-43 17H43M-43 30H43', '#8A4A1E', 1.5), bands(0, 44),
  rect(-47, -3, 94, 9, 4, face(GLOSS.gold)), rect(-10, -6, 20, 26, 7, face(GLOSS.gold), outline(GLOSS.gold.lip, 2)),
  stroke('M0 4V11', '#7A4218', 5),
];
const domedLid = path('M-45 0V-12Q-45-38-20-38H20Q45-38 45-12V0Z', linear(['#EBA55A', '#B86A2E']));

/** A pointing glove, with the tip of its finger at the origin. */
const glove = [
  path('M-12 12A12 12 0 0 1 12 12V48C15 39 32 41 33 53C38 45 52 48 53 60C60 54 71 59 71 70V88Q71 108 58 118H2' +
    'Q-14 106-33 80C-42 66-26 56-12 76Z', linear([WHITE, WHITE, '#E3DDF0'], 0.5, 1), outline(BROWN, 4.5)),
  stroke('M12 48V64M33 53V67M53 60V71', BROWN, 3.5), stroke('M16 86V101M31 86V102M46 87V101', '#CFC6E0', 4),
  rect(-5, 113, 70, 19, 9, face(GLOSS.red), outline(BROWN, 4.5)),
];

export default {
  ...Object.fromEntries(Object.entries(PICTURES).map(([name, picture]) => [`ui_${name}`, glyph(emoji(picture, 0, 0, 102))])),
  ui_settings: glyph(at(0, 4, {}, gear('#4C6E96')), gear('#7FA6CF'), circle(0, 0, 27, linear(['#C4DEF5', '#8DB3DA'])),
    circle(0, 0, 14, linear(['#3E5C80', '#6589B3']))),
  ui_shop: glyph(rect(-39, -16, 78, 60, 6, linear(['#E9B877', '#FFE2AE'])), rect(-31, 10, 34, 22, 4, face(GLOSS.blue)),
    rect(10, 10, 22, 34, 4, WOOD), rect(-44, 39, 88, 8, 4, '#B9783C'),
    times(5, (n) => path(`M${-38 + n * 15.2}-38h15.2L${-29.4 + n * 19.6}-8a9.8 11 0 0 1-19.6 0Z`, face(n % 2 ? GLOSS.cream : GLOSS.red))),
    rect(-41, -44, 82, 10, 5, GLOSS.red.bottom)),
  ui_piggy: glyph(emoji('🪙', 0, -30, 44), emoji('🐷', 0, 9, 90)),
  ui_video: glyph(screen(GLOSS.purple)),
  ui_no_ads: glyph(at(0, 0, { scale: 0.68 }, screen(GLOSS.blue)), tube('M-29-30A42 42 0 1 0-28-31L29 29', 7, GLOSS.red)),
  ui_trash: glyph(path('M-31-20H31L26 40Q25 46 19 46H-19Q-25 46-26 40Z', face(GLOSS.red)),
    stroke('M-13-6L-11 33M0-6V33M13-6L11 33', GLOSS.red.lip, 5), stroke('M-12-33V-42H12V-33', GLOSS.red.lip, 6),
    rect(-39, -34, 78, 15, 7, face(GLOSS.red), outline(GLOSS.red.lip, 2))),
  ui_music: glyph(tube('M-14 26V-28L34-38V16M-14-16L34-26', 8, GLOSS.purple, 'M-14 27a12 10 0 1 0 0 .1ZM34 17a12 10 0 1 0 0 .1Z')),
  ui_sound: glyph(tube('M17-15Q28 0 17 15M30-29Q52 0 30 29', 7, GLOSS.blue, 'M-42-13H-25L-1-33V33L-25 13H-42Z')),
  ui_refresh: glyph(tube('M-34-8A35 35 0 0 1 24-24M34 8A35 35 0 0 1-24 24', 11, GLOSS.green, 'M38-36V-10H12ZM-38 36V10H-12Z')),
  ui_undo: glyph(tube('M-18-16H12A25 25 0 0 1 12 34H-14', 13, GLOSS.orange, 'M-17-37V5L-42-16Z')),
  ui_back: glyph(tube('M-8 0H34', 20, GLOSS.orange, 'M-6-32V32L-42 0Z')),
  ui_chest: glyph(domedLid, clipped(domedLid, bands(-40, 40)), rect(-18, -33, 36, 9, 4, shine(0.5, 0.1)), chestBody),
  ui_chest_open: glyph(path('M-42 0L-47-36Q-47-46-36-46H36Q47-46 47-36L42 0Z', '#7A4218', outline('#F5B52E', 5)),
    circle(0, -10, 42, halo('#FFF0A0')), [[-24, -6], [24, -6], [-8, -13], [10, -10]].map(([x, y]) => emoji('🪙', x, y, 32)),
    chestBody, glint(26, -30, 11), glint(-26, -26, 7)),
  ui_cloud: glyph(path('M-25 32A22 22 0 0 1-29-11A29 29 0 0 1 27-14A23 23 0 0 1 25 32Z', face(GLOSS.blue), outline(GLOSS.blue.lip, 3)),
    stroke('M0 20V-8M-12 3L0-9L12 3', WHITE, 8)),
  ui_user: glyph(circle(0, 0, 46, face(GLOSS.blue), outline(GLOSS.blue.lip, 3)),
    clipped(circle(0, 0, 43, WHITE), circle(0, -11, 17, face(GLOSS.cream)), ellipse(0, 39, 31, 28, face(GLOSS.cream)))),
  ui_unlimited_energy: glyph(emoji('⚡', 0, -6, 94),
    at(4, 27, {}, stroke('M0 0C14-22 34-12 34 0S14 22 0 0S-34-12-34 0S-14 22 0 0', WHITE, 17),
      tube('M0 0C14-22 34-12 34 0S14 22 0 0S-34-12-34 0S-14 22 0 0', 6, GLOSS.blue))),
  ui_hand: sprite(160, 160, lifted(at(34, 10, { turn: -24 }, glove)), { pivot: [34, 10] }),
};
