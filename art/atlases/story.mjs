// The four pictures that tell the story.
import { at, circle, clipped, dropShadow, ellipse, emoji, group, linear, path, rect, sprite, stroke } from '../kit/svg.mjs';
import { CREAM, WHITE, glint, halo, outline, times } from '../kit/gloss.mjs';
import { chef, customers, grandma } from './characters/cast.mjs';
import { clay, figure } from './characters/figure.mjs';
import {
  PLUME_COLOURS, bunting, bush, cloud, cobbles, groundShadow, palm, plume, restaurant, scatter, table, tree,
} from './scenery/street.mjs';

const [WIDTH, HEIGHT] = [900, 700];

const picture = (...drawing) => sprite(WIDTH, HEIGHT, clipped(rect(0, 0, WIDTH, HEIGHT, 36, WHITE), drawing));
const backdrop = (...colours) => rect(0, 0, WIDTH, HEIGHT, 0, linear(colours));
const standing = (x, y, scale, person, pose) => at(x, y, { scale }, groundShadow(0, 0, 70), at(0, -166, {}, figure(person, pose)));
const onPaper = (...drawing) => group({ filter: dropShadow(8, 8, 0.35) }, drawing);

const runDown = picture(
  backdrop('#8D9BB5', '#C9CBD0', '#E6DCC8'), cloud(110, 110, 1.5, '#C3C8D4'), cloud(790, 80, 1.3, '#B4BAC9'),
  tree(60, 560, 1.2, '#A59A5A'), tree(860, 560, 1.1, '#B08F55'), cobbles(WIDTH, 550, HEIGHT, '#A39B90'),
  at(490, 566, { scale: 0.74 }, restaurant('shabby')),
  times(7, (n) => emoji('🍂', 330 + n * 84, 610 + 70 * scatter(n), 44, { turn: n * 70 })),
  standing(150, 676, 1.2, chef, { mood: 'worried', arms: [-45, -45] }), emoji('🧳', 272, 622, 120));

const handwriting = times(6, (line) => stroke(`M-150 ${-110 + line * 46}q8-14 14 0${
  times(line === 5 ? 8 : 17, (n) => `q${4 + 6 * scatter(n + line * 20)} ${(n % 2 ? -1 : 1) * (4 + 16 * scatter(n * 3 + line))} 16 0`).join('')}`, '#7D6AA8', 3.5));

const key = clay(5, circle(-96, 0, 36, 'none', outline('#FFC23A', 20)), rect(-62, -10, 190, 20, 10, '#FFC23A'), rect(-56, -19, 16, 38, 7, '#FFC23A'),
  rect(72, 0, 18, 46, 5, '#FFC23A'), rect(102, 0, 18, 36, 5, '#FFC23A'));

const letter = picture(
  backdrop('#DDA565', '#C4864A'), times(5, (n) => stroke(`M0 ${70 + n * 140}H${WIDTH}`, '#A96E38', 4)), circle(450, 330, 480, halo('#FFF0C0', 0.6)),
  at(170, 520, { turn: -20 }, onPaper(rect(-170, -110, 340, 220, 14, '#F7DDBA')), stroke('M-164-102L0 20L164-102', '#D9B583', 5), emoji('❤️', 0, 18, 60)),
  at(370, 320, { turn: -6 }, onPaper(rect(-200, -260, 400, 520, 12, CREAM)), at(0, -196, { scale: 0.8 }, plume(PLUME_COLOURS)),
    handwriting, emoji('❤️', 120, 190, 54)),
  at(700, 220, { turn: 9 }, onPaper(rect(-135, -160, 270, 320, 8, WHITE)), clipped(rect(-115, -140, 230, 240, 4, WHITE),
    rect(-115, -140, 230, 240, 0, linear(['#BFE8F7', '#FFF0D0'])), at(0, -8, { scale: 1.35 }, figure(grandma, { mood: 'happy', arms: [14, 120] })))),
  at(640, 550, { turn: -18, scale: 1.2 }, onPaper(stroke('M-128 0C-190-60-200 40-128 0L-186 66', '#F2635A', 10), key)),
  glint(730, 470, 26), glint(560, 520, 16), emoji('🌼', 80, 110, 130, { turn: 20 }), emoji('🍪', 830, 630, 100));

const firstGuests = picture(
  backdrop('#6EC6F2', '#CDEFFA', '#FFF3D2'), cloud(100, 150, 1.2), cloud(810, 130, 1),
  tree(40, 510, 1.2), tree(870, 510, 1.25), cobbles(WIDTH, 500, HEIGHT, '#E2C59A'),
  at(450, 512, { scale: 0.68 }, restaurant('lovely')), bunting(WIDTH, -4, 40, PLUME_COLOURS),
  standing(110, 650, 1, customers.customer_1, { mood: 'happy', arms: [120, 14] }), standing(240, 650, 1, customers.customer_4),
  table(175, 716, 0.95, ['🥞', '☕']),
  standing(690, 672, 1, customers.customer_6, { mood: 'happy' }), standing(800, 682, 0.82, customers.customer_7, { mood: 'happy', arms: [120, 120] }),
  standing(450, 680, 1.1, chef, { mood: 'happy', arms: [20, 110], holds: emoji('🍰', 4, -36, 66) }),
  emoji('❤️', 180, 400, 44, { turn: -12 }), emoji('❤️', 770, 450, 38, { turn: 14 }));

const beachHut = [
  groundShadow(0, 0, 230), clay(8, rect(-160, -210, 320, 210, 6, '#F6FBFF')), times(4, (n) => rect(-140 + n * 80, -210, 40, 208, 0, '#7CC8F2')),
  rect(-120, -170, 240, 96, 8, '#FFE5A6', outline('#C5854A', 8)), ['🍹', '🍤', '🍉'].map((dish, n) => emoji(dish, -74 + n * 74, -112, 64)),
  clay(4, rect(-140, -80, 280, 18, 8, '#C5854A')),
  clay(10, path('M0-340L205-214H-205Z', '#EDBE66'), times(10, (n) => ellipse(-185 + n * 41, -210, 24, 20, '#EDBE66'))),
  clay(4, circle(0, -256, 40, CREAM)), at(0, -254, { scale: 0.58 }, plume(PLUME_COLOURS)),
];

const seaside = picture(
  backdrop('#5DBDF0', '#FFF0CC', '#FFF0CC'), circle(250, 190, 190, halo('#FFF6C2')), circle(250, 190, 58, '#FFF3A8'), cloud(470, 110, 1.1), cloud(90, 90, 0.8),
  rect(0, 300, WIDTH, 300, 0, linear(['#2FA5DE', '#7FE3DC'])),
  times(14, (n) => stroke(`M${scatter(n) * 800} ${320 + n * 11}q14-8 28 0t28 0`, WHITE, 3, { opacity: 0.55 })), emoji('⛵', 150, 290, 130),
  path('M-20 530Q150 480 320 490T620 440T920 420V720H-20Z', linear(['#FFEDBE', '#F5D08C']), outline(WHITE, 16)),
  palm(840, 520, 1.05), at(630, 540, {}, beachHut), bush(850, 570, 0.7),
  standing(190, 664, 1.05, grandma, { mood: 'happy' }), standing(330, 674, 1.1, chef, { mood: 'happy', arms: [14, 120] }),
  emoji('🦀', 560, 630, 76), emoji('🐚', 740, 640, 56), emoji('🐚', 60, 640, 40, { turn: 80 }),
  stroke('M600 80q16-18 30 2q14-20 30-2M670 130q12-14 22 2q10-16 22-2', WHITE, 5));

// Each page of the story is shown by itself.
const alone = (drawing) => ({ ...drawing, alone: true });

export default {
  sprites: { story_1: alone(runDown), story_2: alone(letter), story_3: alone(firstGuests), story_4: alone(seaside) },
};
