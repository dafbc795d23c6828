// The first screens of the game, and its icons.
import { at, circle, clipped, dropShadow, ellipse, emoji, group, linear, path, radial, rect, sprite, stroke } from '../kit/svg.mjs';
import { CREAM, GLOSS, WHITE, centred, face, glint, halo, outline, snowflake, times } from '../kit/gloss.mjs';
import { chef, christmasChef } from './characters/cast.mjs';
import { EXPRESSIONS, clay, figure, head, mirrored } from './characters/figure.mjs';
import {
  PLUME_COLOURS, bunting, bush, cloud, cobbles, groundShadow, plume, restaurant, scatter, table, tree,
} from './scenery/street.mjs';

const [WIDTH, HEIGHT] = [1440, 2400];
const STREET = 1620;

// Only the middle 1080 x 1920 is sure to be seen. The sky is left to the logo, and the near cobbles to the bar.
// One splash is shown at a time, on a page of its own.
const splash = (...drawing) => sprite(WIDTH, HEIGHT, drawing, { density: 0.7, alone: true });
const sky = (...colours) => rect(0, 0, WIDTH, STREET, 0, linear(colours));
const hills = (far, near) => [
  path(`M0 1240Q220 1080 520 1220T1040 1190T1440 1150V${STREET}H0Z`, far),
  path(`M0 1380Q300 1270 720 1380T1440 1340V${STREET}H0Z`, near),
];
const house = (state) => at(WIDTH / 2, STREET + 20, { scale: 1.1 }, restaurant(state));
const host = (person, dish) => at(720, 1900, { scale: 1.5 }, groundShadow(0, 0, 80),
  at(0, -166, {}, figure(person, { arms: [16, 108], holds: [clay(2, ellipse(6, -12, 34, 7, WHITE)), emoji(dish, 6, -38, 56)] })));

const summer = splash(
  sky('#3FA9EE', '#8FD8F8', '#FFF4D0'), circle(720, 1000, 760, halo('#FFFBE0', 0.7)),
  cloud(230, 520, 2.2), cloud(1230, 430, 1.8), cloud(1210, 900, 1.7), cloud(260, 980, 1.4), cloud(760, 130, 1.6),
  bunting(WIDTH, 190, 90, [...PLUME_COLOURS, CREAM]), hills('#B4E0A6', '#8FD078'),
  tree(170, STREET, 2.1), tree(1280, STREET, 2.2, '#74C24C'), cobbles(WIDTH, STREET - 10, HEIGHT, '#DDBD8E'),
  house('lovely'), bush(210, 1660, 1.2), bush(1235, 1660, 1.2),
  table(390, 1930, 1.35, ['🥞', '☕', '🍓']), table(1060, 1930, 1.35, ['🍕', '🥗', '🍹'], '#3FB8AC'), host(chef, '🎂'),
  times(7, (n) => [bush(n * 240, 2450 - (n % 2) * 30, 2.1, n % 2 ? '#58B04A' : '#6CC04A'), emoji(n % 2 ? '🌸' : '🌼', n * 240 + 30, 2340, 90)]));

const winter = splash(
  sky('#1E2F6B', '#4C69B5', '#C7B7E0'), times(40, (n) => glint(scatter(n) * WIDTH, scatter(n + 90) * 1100, 5 + (n % 4) * 3, '#FFF6CF')),
  circle(1140, 900, 220, halo('#FFF6CF', 0.6)), circle(1140, 900, 64, '#FFF6D8'),
  bunting(WIDTH, 190, 90, ['#DC3C3C', CREAM, '#2F9A62']), hills('#B7C6EC', '#D9E3F8'),
  emoji('🌲', 130, 1380, 520), emoji('🌲', 1320, 1370, 540), rect(0, STREET - 10, WIDTH, 800, 0, linear(['#F4F8FF', '#C5D6F4'])),
  times(9, (n) => ellipse(scatter(n + 7) * WIDTH, 1960 + n * 50, 260, 34, halo(WHITE, 0.9))),
  house('christmas'), ellipse(720, 1720, 560, 110, halo('#FFD77A', 0.5)),
  groundShadow(350, 1900, 180), emoji('🎄', 350, 1700, 430), emoji('🎁', 480, 1870, 130), emoji('🎁', 260, 1890, 100, { turn: -8 }),
  groundShadow(1080, 1905, 140), emoji('⛄', 1080, 1760, 320), host(christmasChef, '🥧'),
  times(90, (n) => at(scatter(n + 200) * WIDTH, scatter(n + 400) * HEIGHT, {}, n % 6 ? circle(0, 0, 4 + (n % 4), WHITE, { opacity: 0.8 }) : snowflake(0, 0, 20))));

const PLATE = 'M-330-105H-170Q0-175 170-105H330Q334-62 384-56Q420 25 384 106Q334 112 330 155H170Q0 205-170 155H-330Q-334 112-384 106Q-420 25-384-56Q-334-62-330-105Z';

const logoPlate = sprite(860, 420, at(430, 205, {},
  group({ filter: dropShadow(8, 5, 0.35) }, path(PLATE, '#B8701E', outline('#B8701E', 34))),
  at(0, -3, {}, path(PLATE, 'none', outline(face(GLOSS.gold), 26))),
  clay(10, path(PLATE, radial(['#FF7D6C', '#E2453F'], 0.5, 0.4, 0.7))),
  group({ transform: 'translate(0 3) scale(0.945 0.87)' }, stroke(PLATE, '#FFE3B0', 4, { strokeDasharray: '1 13' })),
  at(0, -140, {}, clay(4, circle(0, 0, 62, face(GLOSS.gold))), clay(3, circle(0, 0, 52, CREAM)), at(0, 4, { scale: 0.82 }, plume(PLUME_COLOURS))),
  group({ filter: dropShadow() }, emoji('🥐', -350, -108, 124, { turn: -10 }), emoji('🍓', -262, -128, 76, { turn: 14 }),
    emoji('🧁', 352, -116, 124, { turn: 12 }), emoji('🍒', 262, -130, 78))));

const studioMark = centred(360, clay(12, circle(0, 0, 170, '#2F8F6B')), circle(0, 0, 148, 'none', outline(CREAM, 5)),
  stroke('M0 116V-40', CREAM, 9),
  mirrored(times(5, (n) => at(0, 92 - n * 30, { turn: 66 - n * 5, scale: 1 - n * 0.13 }, path('M0 0Q-22-50 0-104Q22-50 0 0Z', '#C4EBB0')))),
  clay(5, path('M0-128C30-92 28-56 0-52C-28-56-24-88 0-128Z', face(GLOSS.gold))));

const iconTile = rect(0, 0, 256, 256, 56, radial(['#9CE6DA', '#2FA9A0'], 0.5, 0.45, 0.75));
const appIcon = [
  iconTile,
  clipped(iconTile, times(6, (n) => path(`M${n * 43 - 1} 0h43v34a21.5 21.5 0 0 1-43 0Z`, n % 2 ? CREAM : '#F2635A')),
    at(128, 160, { scale: 1.36 }, head(chef), EXPRESSIONS.calm), emoji('🍓', 36, 220, 74, { turn: -16 }), emoji('🥐', 218, 220, 78)),
];

export default {
  sprites: {
    splash_back: summer,
    splash_back_christmas: winter,
    logo_plate: logoPlate,
    studio_mark: studioMark,
    app_icon: sprite(256, 256, appIcon),
    icon_big: sprite(192, 192, at(0, 0, { scale: 0.75 }, appIcon)),
    // A status bar shows only an icon's outline.
    icon_small: centred(96, [[-22, -8, 20], [22, -8, 20], [0, -18, 23]].map(([x, y, r]) => circle(x, y, r, WHITE)),
      rect(-25, -8, 50, 30, 0, WHITE), rect(-25, 27, 50, 12, 4, WHITE)),
  },
};
