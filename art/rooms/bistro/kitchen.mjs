// The bistro's kitchen and bar. Each piece is drawn from its back left corner.
import { at, circle, emoji, linear, path, rect, stroke } from '../../kit/svg.mjs';
import {
  ball,
  box,
  cutout,
  cylinder,
  dome,
  glow,
  onFront,
  picture,
  prop,
  range,
  rod,
  roundShadow,
  shadow,
  translucent,
} from '../../kit/iso.mjs';
import { bySkin } from '../styles.mjs';
import { bands, layered, outlines, stripes, tape, tiles, wear } from '../surfaces.mjs';
import { COUNTER_HEIGHT as TOP, backboard, counter, doors, fallenShelf, shelf } from '../common/cabinets.mjs';
import { bottle, carton, cobweb, dish, nailedBoard } from '../common/clutter.mjs';
import { lifebuoy, thatch } from './seaside.mjs';

const masonry = (style) =>
  bySkin(
    style,
    layered(tiles('#A98570', '#8A7A68', 28, 14), wear),
    tiles('#DD7A56', '#F6E3CB', 28, 14),
    tiles('#77707E', '#4E4856', 36, 24),
    style.cladding,
  );

export function pizzaOven(style) {
  const stone = bySkin(style, '#A98570', '#DD7A56', '#77707E', style.second);
  const mouth = outlines.arch(76, 58);
  const fire = style.shabby
    ? [rect(0, 0, 76, 58, 0, '#3D362F'), nailedBoard(38, 34, 80, -16)]
    : [rect(0, 0, 76, 58, 0, linear(['#5A2414', '#FF9A2E'])), emoji('🔥', 38, 36, 40)];
  const logs = [
    path(outlines.arch(70, 48), '#3F2C24'),
    range(5, (n) =>
      circle(16 + (n % 3) * 19 + (n > 2 ? 9 : 0), n > 2 ? 22 : 38, 9, '#E3B87E', { stroke: '#8A5A38', strokeWidth: 3 }),
    ),
  ];
  const vault = bySkin(
    style,
    () => [dome(78, 70, TOP, 62, 92, stone, masonry(style)), cylinder(70, 62, TOP + 76, 13, 34, style.metal)],
    () => [
      dome(78, 70, TOP, 64, 104, stone, masonry(style)),
      cylinder(72, 64, TOP + 88, 17, 84, style.pale, { upper: 13 }),
      cylinder(72, 64, TOP + 120, 16, 20, style.second, { upper: 15, lid: style.pale }),
      cylinder(72, 64, TOP + 140, 14, 34, style.pale),
      cylinder(72, 64, TOP + 174, 20, 20, style.second, { upper: 2 }),
    ],
    () => [
      cylinder(78, 70, TOP, 66, 128, stone, { upper: 24, ribs: '#FF8A3C', lid: '#FFB23C' }),
      glow(78, 70, TOP + 140, 54),
      picture('🔥', 78, 70, TOP + 150, 54),
    ],
    () => [
      dome(78, 70, TOP, 64, 116, stone, masonry(style)),
      cylinder(74, 66, TOP + 102, 18, 34, style.metal, { upper: 10 }),
      ball(74, 66, TOP + 150, 17, '#FFF1F8'),
    ],
  )();
  return [
    shadow(0, 0, 160, 150),
    box(0, 0, 0, 160, 150, TOP - 8, stone, {
      radius: style.radius,
      front: [masonry(style), at(45, 36, {}, logs)],
      side: masonry(style),
    }),
    box(-2, -2, TOP - 8, 166, 158, 8, style.pale, { radius: style.radius }),
    vault,
    cutout(40, 112, TOP, 76, 58, 22, mouth, stone, fire, stroke(mouth, style.skin === 3 ? style.metal : style.pale, 14)),
    style.shabby ? cobweb(4, 151, 80, 40) : dish('🍕', 140, 128, TOP, 38),
  ];
}

export function prepCounter(style) {
  const front = style.skin === 2 ? style.cladding : doors(style, style.skin === 3 ? style.second : style.main);
  const [first, second, third] = bySkin(style, [], ['🐟', '🦞', '🍋'], ['🍍', '🥥', '🥭'], ['🍣', '🦪', '🦐']);
  return [
    shadow(0, 0, 240, 80),
    counter(style, 240, 78, { front, radius: style.radius / 2 }),
    style.shabby
      ? [carton(20, 14, TOP), prop('🥫', 120, 44, TOP, 28, { turn: 80 }), prop('🪣', 196, 40, TOP, 44), cobweb(84, 79, 82, 44)]
      : [
          box(14, 14, TOP, 128, 54, 9, style.metal, {
            radius: 8,
            top: rect(4, 4, 120, 46, 6, style.skin === 2 ? style.second : '#DDF5FF'),
          }),
          prop(first, 46, 42, TOP + 9, 48),
          prop(second, 108, 42, TOP + 9, 46),
          cylinder(194, 42, TOP, 26, 5, '#F0CD96'),
          prop(third, 194, 42, TOP + 5, 36),
        ],
  ];
}

export function grill(style) {
  const grate = stripes(style.shabby ? '#3D362F' : '#F2662A', '#3A3440', 6);
  const tripod = [
    [30, 22],
    [100, 22],
    [64, 82],
  ].map(([x, y]) =>
    rod(
      [
        [x, y, 2],
        [64 + (x - 64) * 0.6, 44 + (y - 44) * 0.6, 56],
      ],
      6,
      style.metal,
    ),
  );
  const kettle = (colour) => [roundShadow(66, 46, 62), tripod, cylinder(64, 44, 48, 26, 40, colour, { upper: 46, top: grate })];
  const foods = bySkin(style, [], ['🐟', '🌽'], ['🍢', '🍖'], ['🦐', '🥩']);
  return [
    bySkin(
      style,
      () => [kettle('#94705A'), onFront(50, 78, 44, 40, 40, tape(20, 20)), picture('🍂', 64, 44, 94, 32)],
      () => [dome(56, 8, 108, 36, 44, style.second), ball(56, 8, 154, 6, style.wood), kettle(style.second)],
      () => [
        shadow(0, 0, 128, 82),
        box(0, 0, 0, 128, 82, 86, '#77707E', { radius: 12, front: masonry(style), side: masonry(style), top: grate }),
        [8, 120].map((x) =>
          rod(
            [
              [x, 30, 86],
              [x, 30, 146],
            ],
            7,
            style.metal,
          ),
        ),
        rod(
          [
            [-4, 30, 138],
            [134, 30, 138],
          ],
          5,
          style.wood,
        ),
        picture('🍗', 64, 30, 138, 46),
      ],
      () => [
        shadow(0, 0, 128, 82),
        cutout(0, 0, 84, 128, 84, 8, style.crest(128, 84), style.main, style.upholstery),
        box(0, 6, 0, 128, 76, 80, style.pale, { radius: 18, front: doors(style, style.pale) }),
        box(-2, 6, 80, 132, 78, 8, style.metal, { radius: 18, top: grate }),
      ],
    )(),
    foods.map((food, n) => picture(food, 44 + n * 44, 50, 100, 40)),
  ];
}

const blender = (style, x, juice) => [
  cylinder(x, 34, TOP, 14, 14, style.metal, { upper: 11 }),
  cylinder(x, 34, TOP + 14, 11, 26, juice, { upper: 14 }),
  translucent(0.6, cylinder(x, 34, TOP + 40, 14, 10, '#E6F8FF', { upper: 15 })),
  cylinder(x, 34, TOP + 50, 15, 4, style.main),
];

export function juiceBar(style) {
  const [length, depth] = [300, 72];
  if (style.shabby) {
    return [
      counter(style, length, depth),
      onFront(0, depth + 1, 0, length, 80, nailedBoard(190, 42, 130, 12)),
      cobweb(20, depth + 1, 82, 48),
      carton(30, 12, TOP, 46),
      bottle(150, 36, TOP, '#8FA08A'),
      carton(220, 14, TOP, 40),
    ];
  }
  return [
    counter(style, length, depth),
    onFront(
      0,
      depth + 4,
      0,
      length,
      84,
      bySkin(
        style,
        null,
        at(150, 44, {}, lifebuoy(26, style.second)),
        thatch(length, 30),
        [70, 150, 230].map((x) => emoji('🐚', x, 42, 36)),
      ),
    ),
    blender(style, 30, '#FFA63C'),
    blender(style, 72, '#F56A8E'),
    dish(bySkin(style, '', '🍊', '🍍', '🍓'), 138, 36, TOP, 46),
    prop('🍹', 204, 40, TOP, 44),
    prop(bySkin(style, '', '🍉', '🥥', '🍸'), 262, 38, TOP, 42),
  ];
}

export function bottleShelves(style) {
  const length = 230;
  if (style.shabby)
    return [
      fallenShelf(style, 190, length),
      shelf(30, 240, 170, style.wood, style.metal),
      bottle(70, 15, 240, '#8FA08A'),
      cobweb(110, 2, 292, 44),
    ];
  const colours = ['#4CC38A', '#FFB23C', '#F0566E', '#5AB4F0', '#B98AF0'];
  const row = (x, z, count) => [
    shelf(x, z, length - 2 * x, style.skin === 3 ? style.metal : style.wood, style.metal, style.radius),
    range(count, (n) => bottle(x + 22 + (n * (length - 2 * x - 44)) / (count - 1), 15, z, colours[(n + count) % 5])),
  ];
  return [
    bySkin(
      style,
      null,
      backboard(132, length, 160, outlines.gable, style.main, bands('#2F6FBF', '#3F80CF', 12)),
      [
        backboard(132, length, 150, outlines.square, style.metal, style.cladding),
        onFront(-8, 8, 262, length + 16, 36, thatch(length + 16, 36)),
      ],
      backboard(128, length, 168, outlines.shell, style.main, style.upholstery),
    ),
    row(6, 150, 7),
    row(30, 212, 5),
  ];
}
