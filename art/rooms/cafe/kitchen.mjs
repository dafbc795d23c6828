// The café's kitchen, along its right-hand wall. Each piece is drawn from its back left corner.
import { at, circle, emoji, linear, rect, stroke } from '../../kit/svg.mjs';
import { ball, box, cutout, cylinder, dome, onFront, onTop, picture, prop, range, rod, shadow, sheet } from '../../kit/iso.mjs';
import { bySkin } from '../styles.mjs';
import { boards, lattice, outlines, plain, tape, tiles, wear } from '../surfaces.mjs';
import { COUNTER_HEIGHT as TOP, backboard, counter, doors, fallenShelf, shelf } from '../common/cabinets.mjs';
import { carton, cobweb, jar, spray } from '../common/clutter.mjs';

export function fridge(style) {
  const colour = bySkin(style, '#D9D8C8', style.second, style.main, style.pale);
  const height = bySkin(style, 165, 205, 195, 215);
  const door = (x, y, w, h) =>
    rect(x, y, w, h, 8, '#FFFFFF', { fillOpacity: 0.14, stroke: '#3A2038', strokeOpacity: 0.25, strokeWidth: 2 });
  const handle = (x, y, length) => rect(x, y, 6, length, 3, style.skin === 1 ? '#FFFFFF' : style.metal);
  const stocked = (x, foods) => [
    rect(x, 14, 42, 130, 8, linear(['#E6F8FF', '#A9DCF2']), { stroke: style.metal, strokeWidth: 3 }),
    foods.map((food, n) => [emoji(food, x + 21, 38 + n * 41, 32), rect(x + 2, 53 + n * 41, 38, 3, 0, '#FFFFFF')]),
  ];
  const front = bySkin(
    style,
    [wear, door(6, 8, 93, 148), tape(60, 60), handle(14, 60, 22), rect(0, 140, 105, 25, 0, '#9A6238', { opacity: 0.4 })],
    [
      door(6, 8, 93, 62),
      door(6, 76, 93, 120),
      handle(14, 30, 30),
      handle(14, 88, 44),
      emoji('🍓', 68, 38, 26),
      at(
        64,
        122,
        { turn: 6 },
        rect(-16, -20, 32, 40, 2, '#FFF7E6'),
        stroke('M-9 -6h18M-9 2h14M-9 10h17', '#C9A27A', 2),
        circle(0, -16, 4, style.main),
      ),
    ],
    [
      door(8, 10, 84, 150),
      rect(0, 62, 105, 14, 0, style.pale),
      rect(16, 88, 36, 8, 4, style.metal),
      emoji('⭐', 50, 38, 28),
      range(3, (n) => rect(18, 168 + n * 7, 64, 3, 1, style.metal)),
    ],
    [
      stocked(8, ['🥛', '🧀', '🍇']),
      stocked(55, ['🍾', '🍰', '🥬']),
      rect(8, 154, 89, 48, 6, style.main),
      circle(52, 176, 5, style.metal),
    ],
  );
  return [
    shadow(0, 0, 105, 88),
    box(0, 0, 0, 105, 88, height, colour, { radius: bySkin(style, 3, 12, 22, 5), front, side: style.shabby && wear }),
    bySkin(
      style,
      [carton(24, 18, height, 44), cobweb(2, 88, height, 40)],
      prop('🧺', 52, 44, height, 56),
      [box(8, 8, height, 89, 72, 7, colour, { radius: 28, puff: 8 }), prop('📻', 52, 44, height + 10, 50)],
      [box(-4, 0, height, 113, 93, 9, style.metal, { lid: style.pale }), prop('🏺', 52, 44, height + 9, 54)],
    ),
  ];
}

export function sink(style, x) {
  const basin = rect(0, 0, 76, 50, style.radius / 2 + 6, linear(style.shabby ? ['#5F5A48', '#858060'] : ['#6FB6D6', '#C5ECFA']), {
    stroke: style.skin === 1 ? '#FFFFFF' : style.metal,
    strokeWidth: 6,
  });
  return [
    onTop(x, 20, TOP, 76, 50, basin),
    rod(
      [
        [x + 38, 10, TOP],
        [x + 38, 10, TOP + 34],
        [x + 38, 18, TOP + 42],
        [x + 38, 30, TOP + 40],
        [x + 38, 34, TOP + 30],
      ],
      6,
      style.metal,
    ),
    [22, 54].map((u) => ball(x + u, 10, TOP + 6, 5, style.metal)),
  ];
}

export function worktop(style) {
  const splashback = bySkin(
    style,
    wear,
    tiles('#FFFFFF', '#CFE6DD', 28, 15),
    tiles('#FFD65C', '#FFFFFF', 20, 20, 0),
    lattice('#FFF9F2', style.metal, 18),
  );
  const front = doors(style, bySkin(style, style.second, style.second, style.pale, style.main));
  return [
    shadow(0, 0, 280, 82),
    onFront(0, 1, TOP, 280, 42, splashback),
    counter(style, 280, 80, { front, radius: 4 }),
    style.skin === 1 && onFront(100, 83, 14, 80, 68, style.cloth),
    sink(style, 102),
    style.shabby
      ? [
          range(4, (n) => cylinder(48 + (n % 2) * 4, 44, TOP + n * 6, 16, 4, '#C9C2AE', { upper: 21 })),
          carton(206, 18, TOP),
          prop('🪣', 150, 104, 0, 46),
        ]
      : [
          box(18, 22, TOP, 62, 44, 5, '#F0CD96', { radius: 9 }),
          prop(bySkin(style, '', '🥕', '🍅', '🥖'), 50, 44, TOP + 5, 44),
          prop(bySkin(style, '', '🥣', '🥬', '🍋'), 212, 36, TOP, 40),
          prop(bySkin(style, '', '🥚', '🧀', '🍇'), 252, 52, TOP, 32),
        ],
  ];
}

export function hood(style) {
  const [low, high] = [215, 262];
  return bySkin(
    style,
    rod(
      [
        [64, 14, TOP],
        [64, 14, 190],
        [82, 14, 216],
        [82, 8, 270],
      ],
      20,
      '#6F6860',
    ),
    [
      box(4, 0, low - 14, 120, 52, 14, style.wood),
      sheet(
        [
          [8, 48, low],
          [120, 48, low],
          [90, 26, high],
          [38, 26, high],
        ],
        linear(['#FFFFFF', '#F3E4CA']),
      ),
      sheet(
        [
          [120, 48, low],
          [120, 0, low],
          [90, 0, high],
          [90, 26, high],
        ],
        '#DCC8AA',
      ),
      box(38, 0, high, 52, 26, 32, style.pale),
    ],
    [
      box(4, 0, low - 8, 120, 54, 24, style.metal, { radius: 22, front: rect(0, 9, 120, 6, 0, style.main) }),
      cylinder(64, 22, low + 16, 19, 58, style.metal),
    ],
    [
      cylinder(64, 24, low - 10, 44, 9, style.metal),
      dome(64, 24, low, 42, 62, style.main),
      cylinder(64, 24, low + 54, 12, 24, style.metal),
    ],
  );
}

export function stove(style) {
  const colour = bySkin(style, '#8A847A', style.main, style.second, style.main);
  const fire = linear(style.shabby ? ['#3D362F', '#554A3E'] : ['#8A3A1C', '#FFB23C']);
  const oven = (x, width, outline) =>
    at(x, 30, {}, stroke(outline(width, 46), style.skin === 1 ? style.pale : style.metal, 5, { fill: fire }));
  const front = [
    range(5, (n) => circle(20 + n * 22, 13, 5, style.shabby && n % 2 ? '#3D362F' : style.pale)),
    bySkin(
      style,
      [oven(18, 92, outlines.square), wear, tape(84, 50)],
      [oven(18, 92, outlines.square), emoji('🥧', 64, 57, 40)],
      [oven(20, 84, outlines.pill), emoji('🍗', 62, 54, 34)],
      [oven(12, 46, outlines.arch), oven(70, 46, outlines.arch)],
    ),
  ];
  const burners = [
    [34, 24],
    [94, 24],
    [34, 60],
    [94, 60],
  ].map(([u, v]) => circle(u, v, 13, '#2E2A34', { stroke: style.shabby ? '#6B5A48' : '#FF9A4C', strokeWidth: 2.5 }));
  return [
    shadow(0, 0, 128, 84),
    box(0, 0, 0, 128, 84, TOP - 6, colour, { radius: style.radius * 0.7, front }),
    box(-1, 0, TOP - 6, 130, 86, 6, style.metal, { radius: style.radius * 0.7, top: [plain('#57535F'), burners] }),
    style.shabby
      ? prop('🍳', 40, 52, TOP, 44, { opacity: 0.75 })
      : [prop(bySkin(style, '', '🍲', '🍳', '🥘'), 36, 52, TOP, 56), prop('🫖', 98, 34, TOP, 42)],
  ];
}

export function shelves(style) {
  if (style.shabby)
    return [
      fallenShelf(style, 205, 240),
      shelf(60, 255, 150, style.wood, style.metal),
      jar(100, 15, 255, '#9A9A82', '#77705F'),
      cobweb(130, 2, 296, 40),
    ];
  const goods = bySkin(style, [], ['🍯', '🍞', '🧀', '🫖'], ['🥤', '🍿', '🥫', '🍩'], ['🍷', '🥂', '🫖', '🕯️']);
  const colour = bySkin(style, '', style.wood, style.main, style.metal);
  return [
    bySkin(
      style,
      null,
      null,
      backboard(150, 250, 135, outlines.pill, style.pale, boards('#BDEEF5', 16)),
      backboard(150, 250, 146, outlines.camel, style.main, style.upholstery),
    ),
    shelf(0, 172, 250, colour, style.metal, style.radius),
    goods.map((good, n) => picture(good, 36 + n * 60, 15, 188, 38)),
    shelf(24, 232, 202, colour, style.metal, style.radius),
    ['#F0584C', '#FFB93C', '#8E5BC9', '#7CC75A'].map((jam, n) => jar(48 + n * 33, 15, 232, jam)),
    spray(196, 15, 248, { length: 34, width: 11 }),
    cylinder(196, 15, 232, 8, 16, style.second, { upper: 11, lid: '#5E4030' }),
  ];
}

function coffeeMachine(style) {
  const spouts = [
    rect(10, 26, 58, 30, 4, '#3F3844'),
    [24, 54].map((u) => [rect(u - 5, 26, 10, 8, 2, style.metal), rect(u - 7, 42, 14, 13, 4, '#FFFFFF')]),
    circle(39, 13, 7, '#FFFFFF', { stroke: style.metal, strokeWidth: 2 }),
  ];
  const body = (colour) =>
    box(14, 10, TOP, 78, 46, 60, colour, { radius: style.radius / 2, front: [spouts, style.shabby && [wear, tape(52, 18)]] });
  return bySkin(
    style,
    body(style.metal),
    [body(style.main), [32, 54, 76].map((u) => cylinder(u, 32, TOP + 60, 6, 10, '#FFFFFF', { upper: 8 }))],
    [
      body(style.metal),
      [34, 70].map((u) => [
        cylinder(u, 32, TOP + 60, 8, 24, '#7A4428', { upper: 13 }),
        cylinder(u, 32, TOP + 84, 14, 4, style.main),
      ]),
    ],
    [
      cylinder(52, 34, TOP, 27, 62, style.metal, { ribs: '#FFE9A8' }),
      dome(52, 34, TOP + 62, 27, 34, style.metal),
      ball(52, 34, TOP + 100, 7, style.main),
      rod(
        [
          [52, 60, TOP + 36],
          [52, 72, TOP + 34],
          [52, 72, TOP + 24],
        ],
        5,
        style.wood,
      ),
    ],
  );
}

export const coffeeCorner = (style) => [
  shadow(0, 0, 180, 76),
  counter(style, 180, 74, { radius: style.radius / 2 }),
  coffeeMachine(style),
  style.shabby
    ? [carton(120, 16, TOP, 40), cobweb(4, 76, 82, 46)]
    : [
        jar(122, 18, TOP, '#7A4428'),
        jar(152, 18, TOP, '#F3DDB4', style.main),
        prop('☕', 118, 54, TOP, 32),
        prop(bySkin(style, '', '🍪', '🧋', '🥐'), 158, 52, TOP, 34),
      ],
];

export function menuBoard(style) {
  const outline = bySkin(style, outlines.square, outlines.square, outlines.pill, outlines.camel)(170, 100);
  const line = (food, n) => [
    !style.shabby && emoji(food, 32, 34 + n * 23, 22),
    stroke(
      `M50 ${34 + n * 23}h${62 - n * 12}M134 ${34 + n * 23}h12`,
      bySkin(style, '#8C8A7C', '#FFFFFF', style.main, style.metal),
      4,
    ),
  ];
  return cutout(
    0,
    0,
    196,
    170,
    100,
    5,
    outline,
    bySkin(style, '#5F6058', '#3F5A52', '#FFF6D6', '#2C3560'),
    ['☕', '🍰', '🥐'].map(line),
    stroke(outline, bySkin(style, style.wood, style.wood, style.second, style.metal), 13),
    style.shabby && [wear, tape(150, 16)],
  );
}
