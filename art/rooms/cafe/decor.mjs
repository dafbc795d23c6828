// The café's floor and walls, and what dresses them.
import { at, circle, ellipse, emoji, linear, path, rect, stroke } from '../../kit/svg.mjs';
import { ball, box, cylinder, dome, glow, onFront, picture, rod, roundShadow } from '../../kit/iso.mjs';
import { bySkin } from '../styles.mjs';
import {
  bands,
  belted,
  boards,
  checks,
  crack,
  dots,
  lattice,
  outlines,
  panels,
  parquet,
  plain,
  planks,
  scallops,
  sprigs,
  stripes,
  wear,
} from '../surfaces.mjs';
import { cobweb, foliage, spray } from '../common/clutter.mjs';
import { legs, pedestal } from '../common/seating.mjs';
import { curtains, onWall, pane, rings, rosette, rug } from '../common/shell.mjs';

export const floorFinish = (style) =>
  bySkin(
    style,
    [planks('#CDBBA0'), '#ABA294'],
    [planks('#EDBC7C'), '#E9DCC8'],
    [checks('#FFF9EE', '#7FCFDC', 55), '#D5DEE6'],
    [parquet('#C58B58'), '#F1E9E4'],
  );

export const wallFinish = (style) =>
  bySkin(
    style,
    { paper: stripes('#E9DFC6', '#DED3B6', 30), dado: boards('#A9B5A0', 30), rail: '#C4B8A0' },
    { paper: sprigs('#FFF1D6', '#F9B0A0', '#A5D6A0'), dado: boards('#7FD3BE', 24), rail: '#FFFBF0' },
    { paper: dots('#FFE9A6', '#FFFAE6', 44), dado: belted('#F0626C', checks('#FFFDF8', '#3C4058', 15), 30), rail: '#E8EFF5' },
    { paper: lattice('#FBDDE0', '#E8B66A', 44), dado: panels('#FFF9F2', '#E8C070', 88), rail: '#FFFDF9' },
  );

export function cafeWindow(style) {
  const [w, h] = [150, 130];
  const view = [ellipse(30, h, 70, 36, '#9BD86E'), ellipse(125, h + 4, 66, 48, '#7CC75A'), emoji('☁️', 100, 44, 44)];
  const cross = `M${w / 2} 0V${h}M0 ${h / 2}H${w}`;
  const glass = (outline, frame, bars) => pane(style, outline(w, h), w, h, { frame, bars, view });
  return [
    onWall(
      146,
      w,
      h,
      bySkin(
        style,
        [glass(outlines.square, style.wood, cross), path('M-14 -10H30L24 40L14 28L8 76L-2 56L-14 90Z', '#A08F7E')],
        [
          glass(outlines.square, '#FFFFFF', cross),
          curtains(w, h, style.cloth, style.second),
          rect(-20, -16, w + 40, 8, 4, style.wood),
        ],
        [
          glass(outlines.pill, style.metal, `M0 ${h * 0.66}H${w}`),
          at(-12, -14, {}, scallops(w + 24, 46, style.main, style.pale, 25)),
        ],
        [
          glass(outlines.arch, '#FFFFFF', `${cross}M${w / 2} ${h / 2}L20 10M${w / 2} ${h / 2}L130 10`),
          curtains(w, h + 6, plain('#4468B8'), style.metal),
          at(-18, -16, {}, scallops(w + 36, 30, '#4468B8', '#3F5FA8', 46)),
          rect(-20, -18, w + 40, 7, 3, style.metal),
        ],
      ),
    ),
    box(-8, 0, 136, w + 16, 13, 6, style.shabby ? style.wood : '#FFFFFF'),
  ];
}

export function pictures(style) {
  const framed = (x, y, w, h, outline, subject, mount, turn = 0) =>
    at(
      x,
      y,
      { turn },
      at(2, 4, {}, path(outline(w, h), '#3A2038', { opacity: 0.2 })),
      path(outline(w, h), linear(['#FFFFFF', mount]), {
        stroke: style.skin === 2 ? style.main : style.skin === 3 ? style.metal : style.wood,
        strokeWidth: 6,
      }),
      subject ? emoji(subject, w / 2, h / 2, Math.min(w, h) * 0.76) : wear(w, h),
    );
  return onWall(
    160,
    130,
    120,
    bySkin(
      style,
      [
        framed(8, 0, 60, 74, outlines.square, '', '#9A917C', 12),
        rect(80, 40, 46, 56, 0, '#E2DAC6'),
        circle(103, 34, 2.5, '#4A3A30'),
      ],
      [
        framed(0, 4, 66, 84, outlines.square, '🌻', '#CDEBFA'),
        framed(80, -4, 48, 48, outlines.square, '🍒', '#FFE9C4'),
        framed(80, 58, 48, 48, outlines.square, '🐓', '#DDF3D0'),
      ],
      [
        framed(0, 0, 70, 104, outlines.pill, '🎸', '#FFD65C'),
        [24, 80].map((y) => [
          circle(106, y, 25, '#33303E'),
          circle(106, y, 17, 'none', { stroke: '#6A6680' }),
          circle(106, y, 9, y > 50 ? style.main : style.second),
        ]),
      ],
      [framed(0, 0, 70, 96, outlines.oval, '🦢', '#A9C2F2'), framed(84, 22, 46, 64, outlines.arch, '🌹', '#FFE9DC')],
    ),
  );
}

export function floorLamp(style) {
  const stand = pedestal(170, 18, style.skin === 1 ? style.wood : style.metal);
  return [
    roundShadow(2, 2, 32),
    !style.shabby && glow(0, 0, 180, 78),
    bySkin(
      style,
      [
        pedestal(110, 18, style.metal),
        rod(
          [
            [0, 0, 110],
            [14, -12, 160],
            [26, -22, 150],
          ],
          6,
          style.metal,
        ),
        ball(28, -24, 136, 11, '#B9B5A2'),
        cobweb(0, 0, 112, 30),
      ],
      [stand, cylinder(0, 0, 160, 32, 44, '#FFE6A8', { upper: 18, ribs: style.main })],
      [
        stand,
        [
          [-20, 20, 150, style.main],
          [20, -20, 172, style.second],
          [0, 0, 204, '#FFD65C'],
        ].map(([x, y, z, colour]) => [
          rod(
            [
              [0, 0, 130],
              [x, y, z],
            ],
            4,
            style.metal,
          ),
          ball(x, y, z, 18, colour),
        ]),
      ],
      [
        stand,
        [-22, 0, 22].map((u) => [
          rod(
            [
              [0, 0, 140],
              [u * 0.8, -u * 0.8, 146],
              [u, -u, 176],
            ],
            4,
            style.metal,
          ),
          ball(u, -u, 138, 4, '#DDF5FF'),
          cylinder(u, -u, u ? 172 : 190, 14, 24, '#FFF3CE', { upper: 8 }),
        ]),
      ],
    ),
  ];
}

export function wallLamp(style) {
  const shade = bySkin(
    style,
    ball(0, 24, 238, 10, '#B9B5A2'),
    cylinder(0, 24, 240, 18, 22, '#FFE6A8', { upper: 9, ribs: style.main }),
    [ball(0, 24, 238, 10, '#FFF6C4'), dome(0, 24, 246, 18, 22, style.second)],
    [ball(0, 24, 248, 15, '#FFF3CE'), ball(0, 24, 228, 4, '#DDF5FF')],
  );
  return [
    !style.shabby && glow(0, 20, 240, 62),
    ball(0, 2, 270, 7, style.metal),
    rod(
      [
        [0, 2, 270],
        [0, 18, 282],
        [0, 24, style.shabby ? 246 : 264],
      ],
      4,
      style.metal,
    ),
    shade,
  ];
}

export const housePlant = (style) => [
  roundShadow(2, 2, 38),
  bySkin(
    style,
    [
      cylinder(0, 0, 0, 17, 36, '#A8836A', { upper: 24, lid: '#6B5A48' }),
      onFront(-6, 20, 0, 20, 34, crack(0, 0, 0.7)),
      rod(
        [
          [0, 0, 36],
          [4, 0, 80],
          [18, -8, 104],
        ],
        4,
        '#7A6248',
      ),
      rod(
        [
          [3, 0, 70],
          [-8, 12, 96],
        ],
        3,
        '#7A6248',
      ),
      picture('🍂', 20, -10, 92, 30),
      picture('🍂', 24, 22, 4, 28),
    ],
    [
      cylinder(0, 0, 0, 18, 38, '#E58A56', { upper: 25 }),
      cylinder(0, 0, 34, 27, 9, '#EE9A66', { lid: '#6B4630' }),
      spray(0, 0, 44, { length: 104, width: 30, spread: 52 }),
    ],
    [
      legs(11, 26, style.metal, 5, 4),
      cylinder(0, 0, 22, 23, 36, style.main, { ribs: style.pale, lid: '#6B4630' }),
      spray(0, 0, 56, { length: 112, width: 13, spread: 26, colour: '#3FA877' }),
    ],
    [
      box(-22, -22, 0, 44, 44, 46, style.pale, {
        lid: '#6B4630',
        front: panels(style.pale, style.metal),
        side: panels(style.pale, style.metal),
      }),
      rod(
        [
          [0, 0, 46],
          [0, 0, 110],
        ],
        6,
        style.wood,
      ),
      foliage(0, 0, 128, 44, '#4CA85A', '#FFD93C'),
    ],
  ),
];

export const cafeRug = (style) =>
  bySkin(
    style,
    () => rug(style, outlines.square, 300, 260, { surface: style.cloth, border: style.main }),
    () =>
      rug(style, outlines.oval, 400, 400, { surface: rings(['#FFF3DC', '#F9A696', '#FFF3DC', '#8EDAC8']), border: style.main }),
    () =>
      rug(style, outlines.pill, 390, 350, {
        surface: bands('#FFD65C', '#FFEDB0', 26),
        border: style.main,
        motif: rosette(90, style.main, style.second, 12),
      }),
    () =>
      rug(style, outlines.square, 370, 340, {
        surface: style.upholstery,
        border: '#2F4A8C',
        fringe: style.pale,
        motif: rosette(110, style.metal, style.second, 16),
      }),
  )();
