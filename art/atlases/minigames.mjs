// The pictures of the matching riddles and of the figures, and the backdrop of each game.
import { blur, circle, dropShadow, ellipse, emoji, group, linear, path, radial, rect, sprite } from '../kit/svg.mjs';

const pictures = {
  cow: '🐄', milk: '🥛', bee: '🐝', honey: '🍯', hen: '🐔', egg: '🥚', monkey: '🐒', banana: '🍌', rabbit: '🐇',
  carrot: '🥕', mouse: '🐁', cheese: '🧀', dog: '🐕', bone: '🦴', cat: '🐱', fish: '🐟', panda: '🐼', bamboo: '🎍',
  rain: '🌧️', umbrella: '☂️', sun: '☀️', sunglasses: '🕶️', snow: '❄️', scarf: '🧣', wheat: '🌾', bread: '🍞',
  potato: '🥔', fries: '🍟', corn: '🌽', popcorn: '🍿', apple: '🍎', pie: '🥧', key: '🔑', lock: '🔒', needle: '🪡',
  thread: '🧵', wrench: '🔧', bolt: '🔩', brush: '🖌️', palette: '🎨', caterpillar: '🐛', butterfly: '🦋', chick: '🐥',
  seedling: '🌱', fir: '🌲', baby: '👶', grandma: '👵', foot: '🦶', sock: '🧦', hand: '✋', gloves: '🧤', eyes: '👀',
  glasses: '👓', ear: '👂', headphones: '🎧', cook: '👩‍🍳', pan: '🍳', firefighter: '👨‍🚒', fire_engine: '🚒',
  astronaut: '👩‍🚀', rocket: '🚀', farmer: '👨‍🌾', tractor: '🚜', spider: '🕷️', web: '🕸️', bird: '🐦', nest: '🪺',
  squirrel: '🐿️', chestnut: '🌰', sheep: '🐑', wool: '🧶', camel: '🐫', desert: '🏜️', penguin: '🐧', ice: '🧊',
  whale: '🐳', wave: '🌊', goat: '🐐', mountain: '🏔️', envelope: '✉️', mailbox: '📫', tooth: '🦷', toothbrush: '🪥',
  candle: '🕯️', cake: '🎂', bow: '🏹', target: '🎯', santa: '🎅', gift: '🎁', ghost: '👻', pumpkin: '🎃', crown: '👑',
  castle: '🏰', clown: '🤡', circus: '🎪', car: '🚗', fuel: '⛽', train: '🚂', track: '🛤️', sailboat: '⛵', anchor: '⚓',
  plane: '✈️', suitcase: '🧳', rice: '🍚', sushi: '🍣', tomato: '🍅', spaghetti: '🍝', grapes: '🍇', juice: '🧃',
  chocolate: '🍫', cookie: '🍪', house: '🏠', ice_cream: '🍦', star: '⭐', mushroom: '🍄', cup: '☕', diamond: '💎',
  flower: '🌸',
};

const picture = (character) => sprite(176, 176, group({ filter: dropShadow(3, 2.5) }, emoji(character, 88, 86, 160)));
const times = (count, draw) => Array.from({ length: count }, (_, n) => draw(n));

/** A checked tablecloth with baking things around its edges; the figure is piped onto a tray in its middle. */
const bakingTable = [
  rect(0, 0, 1440, 2400, 0, '#FFF1DC'),
  times(8, (n) => rect(45 + n * 180, 0, 90, 2400, 0, '#F58F86', { opacity: 0.38 })),
  times(14, (n) => rect(0, n * 180, 1440, 90, 0, '#F58F86', { opacity: 0.38 })),
  rect(0, 0, 1440, 2400, 0, radial([[0.6, '#7A3A1A', 0], [1, '#7A3A1A', 0.22]], 0.5, 0.5, 0.75)),
  group({ filter: dropShadow(10, 8) },
    emoji('🍓', 230, 2070, 170, { turn: -15 }), emoji('🧁', 1210, 2090, 210, { turn: 10 }),
    emoji('🍪', 330, 2250, 150), emoji('🥄', 90, 1200, 260, { turn: -40 }), emoji('🧈', 1360, 1000, 200),
    emoji('🥚', 1110, 2270, 130, { turn: 30 })),
];

const tray = [
  rect(14, 22, 212, 208, 56, '#5A3210', { opacity: 0.35, filter: blur(5) }),
  rect(10, 10, 220, 216, 56, linear(['#C98A4B', '#A96A33'])),
  rect(28, 28, 184, 180, 42, linear(['#DDA463', '#E5B273']), { stroke: '#96592A', strokeWidth: 3 }),
];

const cloud = (x, y, size) => group({ opacity: 0.9 },
  ellipse(x, y, size, size * 0.36, '#FFFFFF'), circle(x - size * 0.3, y - size * 0.25, size * 0.4, '#FFFFFF'),
  circle(x + size * 0.25, y - size * 0.32, size * 0.5, '#FFFFFF'));

const meadow = [
  rect(0, 0, 1440, 2400, 0, linear(['#6FC3F5', '#C9EEFF', '#EAFBFF'])),
  cloud(260, 720, 150), cloud(1210, 560, 130), cloud(1150, 1180, 110), cloud(150, 1330, 100), cloud(820, 130, 140),
  path('M0 1760 Q360 1560 760 1740 T1440 1660 V2400 H0Z', linear(['#A9E07C', '#86C95A'])),
  path('M0 1980 Q420 1820 860 1960 T1440 1900 V2400 H0Z', linear(['#8AD05C', '#63B23E'])),
  emoji('🌳', 210, 1590, 280), emoji('🌳', 1260, 1600, 240), emoji('🌻', 270, 2040, 130), emoji('🌷', 1160, 2060, 110),
  emoji('🌼', 400, 2150, 80), emoji('🌼', 1040, 2200, 70), emoji('🍄', 90, 2140, 100),
];

export default {
  sprites: {
    ...Object.fromEntries(Object.entries(pictures).map(([name, character]) => [`mini_${name}`, picture(character)])),
    mini_baking_table: sprite(1440, 2400, bakingTable, { density: 0.5 }),
    mini_tray: sprite(240, 240, tray, { border: [84, 84, 84, 84] }),
    mini_meadow: sprite(1440, 2400, meadow, { density: 0.5 }),
  },
};
