// Who is who: each person's colours, hair and clothes.
import { at, circle, darker, ellipse, emoji, path, rect, stroke } from '../../kit/svg.mjs';
import { CREAM, WHITE, holly, outline, times } from '../../kit/gloss.mjs';
import { clay, mirrored } from './figure.mjs';

const SKIN = { fair: '#FFD9BD', warm: '#F8C59B', olive: '#E0A878', brown: '#BC8056', deep: '#96603F' };
const GOLD = '#FFC83D';
const RED = '#EE5148';
const LINEN = '#FDFBF8';

export const toque = [
  clay(9, [[-32, -76, 23], [32, -76, 23], [0, -84, 26]].map(([x, y, r]) => circle(x, y, r, LINEN)), rect(-38, -76, 76, 30, 6, LINEN)),
  stroke('M-17-58Q-20-68-18-78M17-58Q20-68 18-78', '#DDD2D6', 2.5),
  clay(4, path('M-43-56Q0-66 43-56L45-38Q0-48-45-38Z', LINEN, outline(LINEN, 4))),
];
const santaHat = [
  clay(8, path('M-48-42C-44-92 10-108 44-84Q62-70 66-46L50-52L48-42Z', '#E23B3B')),
  clay(5, stroke('M-47-38Q0-56 47-38', LINEN, 20), circle(66, -42, 12, LINEN)), holly(-32, -46, 0.5),
];
const cap = (colour, peak) => [
  clay(8, path('M-54-28C-56-80 56-80 54-28Q0-42-54-28Z', colour)),
  clay(3, path('M-52-30Q0-50 52-30Q56-20 44-22Q0-32-44-22Q-56-20-52-30Z', peak)), clay(2, circle(0, -52, 7, GOLD)),
];
const hardHat = [
  clay(9, path('M-54-30C-54-86 54-86 54-30Z', GOLD)), clay(3, rect(-9, -76, 18, 44, 7, '#FFD966')),
  clay(3, stroke('M-59-27Q0-39 59-27', '#FFB624', 11)),
];
const sunHat = [
  clay(5, ellipse(0, -38, 74, 15, '#F4D088')), clay(7, path('M-42-42C-42-84 42-84 42-42Q0-32-42-42Z', '#F9DC9C')),
  stroke('M-39-46Q0-37 39-46', '#F2708C', 8), emoji('🌼', 30, -48, 28),
];
const beret = (colour) => at(-6, -50, { turn: -12 }, clay(7, ellipse(0, 0, 56, 21, colour), rect(-3, -28, 6, 12, 3, colour)));
const topHat = [
  clay(7, path('M-33-44L-37-80Q0-90 37-80L33-44Z', '#4B4466')), rect(-34, -58, 68, 11, 0, GOLD),
  clay(3, stroke('M-52-44Q0-34 52-44', '#4B4466', 12)),
];
const glasses = (colour) => [mirrored(circle(21, 3, 15.5, WHITE, { fillOpacity: 0.2, ...outline(colour, 3) }), stroke('M37 0L50-3', colour, 3)),
  stroke('M-5 1Q0-2 5 1', colour, 3)];
const moustache = (colour) => clay(2.5, mirrored(path('M0 17Q14 13 27 25Q12 29 0 24Z', colour)));
const beard = (colour) => clay(6, path('M-51 6C-54 44-26 58 0 58S54 44 51 6Q44 24 26 24Q12 16 0 20Q-12 16-26 24Q-44 24-51 6Z', colour));
const earrings = (colour) => mirrored(clay(2, circle(53, 23, 5, colour)));
const freckles = mirrored([[27, 18], [34, 17], [31, 23]].map(([x, y]) => circle(x, y, 1.2, '#C0703F')));

const stripes = (colour) => times(6, (n) => rect(-50, 62 + n * 14, 100, 6, 0, colour));
const dots = (colour) => times(24, (n) => circle(-38 + (n % 6) * 15 + (Math.floor(n / 6) % 2) * 7, 68 + Math.floor(n / 6) * 16, 2.8, colour));
const jacketOver = (colour) => path('M-17 44L0 104L17 44Z', colour);
const collar = (colour) => clay(2, mirrored(path('M1 58L14 45L25 51L14 69Z', colour, outline(colour, 2))));
const bowTie = (colour) => clay(2.5, mirrored(path('M0 60L16 52V69Z', colour, outline(colour, 3))), circle(0, 60, 5, darker(colour, 0.15)));
const kerchief = (colour) => clay(3, stroke('M-19 49Q0 64 19 49', colour, 9), mirrored(path('M0 58Q16 62 14 78Q2 74 0 58Z', colour)), circle(0, 59, 6, colour));
const pearls = times(7, (n) => clay(1.5, circle(-21 + n * 7, 66 - (n - 3) ** 2 * 1.5, 4, WHITE)));
const dungarees = (colour) => [
  clay(4, mirrored(stroke('M21 52L18 84', colour, 8)), path('M-25 78H25V102H44V118Q44 132 30 132H-30Q-44 132-44 118V102H-25Z', colour)),
  mirrored(circle(18, 84, 3.5, GOLD)), rect(-11, 94, 22, 16, 4, darker(colour, 0.18)),
];
const apron = (colour) => [
  clay(5, path('M-38 100H38L41 128Q41 138 30 138H-30Q-41 138-41 128Z', colour)), clay(2, rect(-44, 96, 88, 8, 4, darker(colour, 0.12))),
  path('M-13 112H13V120Q13 130 0 130T-13 120Z', CREAM, { opacity: 0.85 }),
];

export const chef = {
  skin: SKIN.fair, hair: 'plaits', hairColour: '#B5622E', wears: [freckles, toque], shirt: LINEN,
  outfit: [mirrored([78, 90].map((y) => circle(14, y, 2.8, '#D9A13A'))), apron('#45BDB0'), kerchief(RED)],
};
export const chefFromBehind = {
  ...chef, wears: toque,
  outfit: [stroke('M-41 100H41M0 100C-26 82-26 114 0 100C26 114 26 82 0 100L-9 120M0 100L9 120', '#3BA69B', 6), stroke('M-18 49H18', RED, 9)],
};
export const christmasChef = { ...chef, wears: [freckles, santaHat], outfit: [apron(RED), kerchief('#2F9A5A')] };

export const grandma = {
  skin: SKIN.fair, hair: 'bun', hairColour: '#DAD6E2', wears: [glasses('#C98A3A'), earrings(WHITE)],
  shirt: '#A883DC', print: [dots('#C7AAEE'), jacketOver(CREAM)], outfit: [pearls, apron('#F7A8B4')],
};
export const builder = {
  skin: SKIN.olive, hair: 'cropped', hairColour: '#5A3824', wears: [beard('#6B432A'), hardHat],
  shirt: RED, print: stripes('#C93C38'), outfit: dungarees('#4384CC'),
};
export const courier = {
  skin: SKIN.warm, hair: 'bob', hairColour: '#6B432A', wears: cap('#3FA2EC', '#2673BD'), shirt: '#3FA2EC', outfit: collar(WHITE),
};

export const customers = {
  customer_1: { skin: SKIN.fair, hair: 'long', hairColour: '#E8702F', wears: freckles, shirt: '#4FC3A1', print: dots(CREAM), outfit: collar(WHITE) },
  customer_2: { skin: SKIN.warm, hair: 'short', hairColour: '#F5C95C', shirt: LINEN, sleeve: '#3F86D6', print: stripes('#3F86D6'), outfit: kerchief(RED) },
  customer_3: { skin: SKIN.brown, hair: 'bun', hairColour: '#B9B7C2', wears: [glasses('#B23A6B'), earrings(GOLD)], shirt: '#E8659A', outfit: pearls },
  customer_4: { skin: SKIN.deep, hair: 'curls', hairColour: '#3B2A28', shirt: '#FFB92E', print: jacketOver(WHITE), outfit: bowTie('#2FA69A') },
  customer_5: { skin: SKIN.warm, hair: 'bob', hairColour: '#37304A', wears: beret(RED), shirt: '#8F6BDB', outfit: kerchief(GOLD) },
  customer_6: {
    skin: SKIN.fair, hair: 'bald', hairColour: '#E9E6EC', wears: [glasses('#6B5A4E'), moustache('#F4F1F4')],
    shirt: '#6FA352', print: jacketOver(CREAM), outfit: bowTie(RED),
  },
  customer_7: { skin: SKIN.brown, hair: 'pigtails', hairColour: '#4A2C22', wears: emoji('🌸', 36, -40, 30), shirt: '#FF8F9F', outfit: dungarees('#58A8E8') },
  customer_8: { skin: SKIN.olive, hair: 'short', hairColour: '#7A4526', wears: beard('#86502C'), shirt: '#F07F3C', print: stripes('#FBA866'), outfit: collar(CREAM) },
  daily_customer_1: {
    skin: SKIN.warm, hair: 'bald', hairColour: '#5A4A48', wears: [moustache('#5A4A48'), topHat],
    shirt: '#5B5380', print: jacketOver(WHITE), outfit: bowTie(GOLD),
  },
  daily_customer_2: { skin: SKIN.olive, hair: 'long', hairColour: '#5A3424', wears: [earrings('#45BDB0'), sunHat], shirt: '#F2708C', print: dots(WHITE), outfit: pearls },
  daily_customer_3: {
    skin: SKIN.fair, hair: 'bald', hairColour: '#E4E0E6', wears: [beard('#ECE8EE'), cap(LINEN, '#2F4372')],
    shirt: '#35508C', print: [jacketOver(WHITE), mirrored(circle(20, 84, 3.5, GOLD))],
  },
};
