// Patterns for floors, walls, cloth and cladding. Each returns a surface: a function that covers a width and a height.
import { at, circle, clipped, darker, ellipse, lighter, linear, mix, path, polygon, radial, rect, stroke } from '../kit/svg.mjs';
import { noise, range } from '../kit/iso.mjs';

const ground = (width, height, colour) => rect(0, 0, width, height, 0, colour);
const varied = (colour, a, b, amount) =>
  noise(a, b) < 0.5 ? lighter(colour, noise(b, a) * amount) : darker(colour, noise(b, a) * amount * 0.6);

/** Calls `cell(x, y, column, row)` over a grid; odd rows are shifted by `stagger` of a cell. */
const grid = (width, height, across, down, cell, stagger = 0) =>
  range(height / down + 1, (row) =>
    range(width / across + 1, (column) => cell((column - (row % 2) * stagger) * across, row * down, column, row)),
  );

export const plain = (colour) => (w, h) => ground(w, h, colour);
export const layered =
  (...surfaces) =>
  (w, h) =>
    surfaces.filter(Boolean).map((surface) => surface(w, h));

export const stripes =
  (a, b, size = 20) =>
  (w, h) => [ground(w, h, a), range(w / size / 2, (n) => rect((2 * n + 0.5) * size, 0, size, h, 0, b))];

export const bands =
  (a, b, size = 14) =>
  (w, h) => [ground(w, h, a), range(h / size / 2, (n) => rect(0, (2 * n + 0.5) * size, w, size, 0, b))];

/** A plain colour with a belt of another surface across it. */
export const belted = (colour, surface, height) => (w, h) => [
  ground(w, h, colour),
  at(0, h * 0.28, {}, clipped(ground(w, height, '#000'), surface(w, height))),
];

export const checks =
  (a, b, size = 20) =>
  (w, h) => [ground(w, h, a), grid(w, h, size * 2, size, (x, y) => rect(x, y, size, size, 0, b), 0.5)];

export const gingham =
  (colour, size = 11) =>
  (w, h) => [
    ground(w, h, '#FFFBF2'),
    range(w / size / 2, (n) => rect(2 * n * size, 0, size, h, 0, colour, { opacity: 0.55 })),
    range(h / size / 2, (n) => rect(0, 2 * n * size, w, size, 0, colour, { opacity: 0.55 })),
  ];

export const dots =
  (a, b, size = 22) =>
  (w, h) => [ground(w, h, a), grid(w, h, size, size * 0.8, (x, y) => circle(x, y, size * 0.15, b), 0.5)];

export const planks =
  (colour, size = 40, length = 220) =>
  (w, h) => [
    ground(w, h, darker(colour, 0.25)),
    grid(
      w,
      h,
      length,
      size,
      (x, y, column, row) => [
        rect(x + 0.8, y + 0.8, length - 1.6, size - 1.6, 2, varied(colour, column, row, 0.2)),
        stroke(
          `M${x + 20 + noise(row, column) * 40} ${y + size * (0.3 + 0.4 * noise(column, row))}` +
            `q${length / 5} -4 ${length / 2} 0`,
          darker(colour, 0.3),
          1.3,
          { opacity: 0.25 },
        ),
      ],
      0.45,
    ),
  ];

export const boards =
  (colour, size = 20) =>
  (w, h) => [
    ground(w, h, darker(colour, 0.2)),
    range(w / size, (n) => rect(n * size + 0.8, -2, size - 1.6, h + 4, 2, varied(colour, n, 3, 0.14))),
  ];

export const tiles =
  (colour, grout, across = 36, down = 18, stagger = 0.5) =>
  (w, h) => [
    ground(w, h, grout),
    grid(
      w,
      h,
      across,
      down,
      (x, y, column, row) => rect(x + 1.2, y + 1.2, across - 2.4, down - 2.4, down / 6, varied(colour, column, row, 0.22)),
      stagger,
    ),
  ];

export const parquet =
  (colour, size = 55) =>
  (w, h) =>
    grid(w, h + size, size, size / 2, (x, y, column, row) => {
      const [left, right] = column % 2 ? [0, -size] : [-size, 0];
      const points = [
        [x, y + left],
        [x + size, y + right],
        [x + size, y + right + size / 2],
        [x, y + left + size / 2],
      ];
      const shade = varied(column % 2 ? colour : lighter(colour, 0.14), column, row, 0.16);
      return polygon(points, shade, { stroke: darker(colour, 0.2), strokeWidth: 1.2 });
    });

export const lattice =
  (a, b, size = 30) =>
  (w, h) => [
    ground(w, h, a),
    grid(w, h, size, size * 1.3, (x, y) => [
      stroke(`M${x} ${y}l${size} ${size * 1.3}m0 ${-size * 1.3}l${-size} ${size * 1.3}`, b, 1.4, { opacity: 0.7 }),
      circle(x + size / 2, y + size * 0.65, 2.6, b),
    ]),
  ];

export const scales =
  (a, b, size = 26) =>
  (w, h) => [
    ground(w, h, a),
    grid(
      w + size,
      h + size,
      size,
      size / 2,
      (x, y, column, row) =>
        circle(x, y - size / 2, size / 2, mix(a, b, noise(column, row)), { stroke: '#FFFFFF', strokeWidth: 1.3 }),
      0.5,
    ).reverse(),
  ];

export const waves =
  (a, b, size = 24) =>
  (w, h) => [
    ground(w, h, a),
    range(h / size, (n) =>
      stroke(`M0 ${(n + 0.5) * size}q${size / 2} ${-size / 2} ${size} 0` + `t${size} 0`.repeat(w / size + 1), b, size / 5),
    ),
  ];

export const zigzag =
  (colours, size = 18) =>
  (w, h) => [
    ground(w, h, colours[0]),
    range(h / size + 1, (n) =>
      stroke(
        `M0 ${n * size}` + `l${size} ${-size * 0.7}l${size} ${size * 0.7}`.repeat(w / size / 2 + 1),
        colours[n % colours.length],
        size * 0.85,
        { strokeLinejoin: 'miter' },
      ),
    ),
  ];

export const bamboo =
  (colour, size = 15) =>
  (w, h) =>
    range(w / size, (n) => [
      rect(n * size, 0, size, h, 0, linear([darker(colour, 0.15), lighter(colour, 0.3), colour, darker(colour, 0.25)], 1, 0)),
      range(h / 46, (knot) => rect(n * size, (knot + noise(n)) * 46, size, 2.5, 1, darker(colour, 0.35))),
    ]);

export const weave =
  (colour, size = 12) =>
  (w, h) => [
    ground(w, h, darker(colour, 0.25)),
    grid(w, h, size * 2, size * 0.6, (x, y) => ellipse(x, y, size * 0.95, size * 0.36, lighter(colour, 0.1)), 0.5),
  ];

export const sprigs =
  (a, petal, leaf, size = 56) =>
  (w, h) => [
    ground(w, h, a),
    grid(
      w,
      h,
      size,
      size * 0.7,
      (x, y) =>
        at(x, y, { scale: size / 56 }, [
          ellipse(8, 7, 6, 2.6, leaf),
          ellipse(-8, 7, 6, 2.6, leaf),
          range(5, (n) => circle(4.5 * Math.sin(n * 1.257), -4.5 * Math.cos(n * 1.257), 3.2, petal)),
          circle(0, 0, 2.2, '#FFE27A'),
        ]),
      0.5,
    ),
  ];

export const marble =
  (colour = '#FBF7F2') =>
  (w, h) => [
    ground(w, h, colour),
    range(w / 34, (n) =>
      stroke(`M${n * 34} 0q${30 * noise(n)} ${h / 3} 8 ${h / 2}t${30 * noise(n, 2)} ${h / 2}`, '#B9AEC0', 1 + noise(n, 5), {
        opacity: 0.4,
      }),
    ),
  ];

/** A row of framed panels, about `size` wide each; with a `knob` colour they are cupboard doors. */
export const panels =
  (colour, line, size = 70, knob) =>
  (w, h) => {
    const count = Math.max(1, Math.round(w / size));
    const step = w / count;
    return [
      ground(w, h, colour),
      range(count, (n) => [
        rect(n * step + 8, 11, step - 16, h - 22, 5, linear([darker(colour, 0.08), lighter(colour, 0.1)]), {
          stroke: line,
          strokeWidth: 2.2,
        }),
        knob && circle(n * step + (n % 2 ? 18 : step - 18), 26, 4, knob),
      ]),
    ];
  };

export const crack = (x, y, scale = 1, turn = 0) =>
  at(x, y, { scale, turn }, stroke('M0 0l7 11l-5 9l9 10l-2 13M7 11l12 2l6 8M11 30l-11 6', '#4A3A30', 1.8, { opacity: 0.7 }));

export const tape = (x, y) => [-32, 36].map((turn) => at(x, y, { turn }, rect(-15, -4, 30, 8, 1, '#E6D3A0')));

/** Stains and cracks, to lay over any other surface. */
export const wear = (w, h) =>
  range(Math.max(2, Math.sqrt(w * h) / 42), (n) => {
    const size = Math.min(w, h, 170) * (0.2 + 0.25 * noise(n, 9));
    return [
      ellipse(
        noise(n, w) * w,
        noise(h, n) * h,
        size * 1.3,
        size,
        radial([
          [0.3, '#6B5234', 0.2],
          [1, '#54432F', 0],
        ]),
      ),
      n % 2 === 0 && crack((0.1 + 0.8 * noise(n + 4, w)) * w, noise(h, n + 7) * h * 0.7, 0.6 + size / 70, noise(n) * 80 - 40),
    ];
  });

/** Outlines, as path data that fills a width and a height. */
export const outlines = {
  square: (w, h, r = 6) =>
    `M${r} 0H${w - r}Q${w} 0 ${w} ${r}V${h - r}Q${w} ${h} ${w - r} ${h}H${r}Q0 ${h} 0 ${h - r}V${r}Q0 0 ${r} 0Z`,
  pill: (w, h) => outlines.square(w, h, Math.min(w, h) * 0.42),
  arch: (w, h, rise = Math.min(w / 2, h * 0.6)) => `M0 ${h}V${rise}A${w / 2} ${rise} 0 0 1 ${w} ${rise}V${h}Z`,
  oval: (w, h) => `M0 ${h / 2}A${w / 2} ${h / 2} 0 0 1 ${w} ${h / 2}A${w / 2} ${h / 2} 0 0 1 0 ${h / 2}Z`,
  gable: (w, h) => `M0 ${h}V${h * 0.3}L${w / 2} 0L${w} ${h * 0.3}V${h}Z`,
  camel: (w, h) =>
    `M0 ${h}V${h * 0.4}Q0 ${h * 0.2} ${w * 0.16} ${h * 0.22}C${w * 0.3} ${h * 0.22} ${w * 0.35} 0 ${w / 2} 0` +
    `S${w * 0.7} ${h * 0.22} ${w * 0.84} ${h * 0.22}Q${w} ${h * 0.2} ${w} ${h * 0.4}V${h}Z`,
  shell: (w, h) =>
    `M${w * 0.1} ${h}` +
    range(8, (n) => {
      const angle = (Math.PI * (n + 0.15)) / 7.3;
      const point = `${w * (0.5 - 0.47 * Math.cos(angle))} ${h * (0.7 - 0.63 * Math.sin(angle))}`;
      return n ? `A${w / 8} ${h / 7} 0 0 1 ${point}` : `L${point}`;
    }).join('') +
    `L${w * 0.9} ${h}Z`,
};

/** The ribs of a scallop shell. */
export const fan = (colour) => (w, h) =>
  range(6, (n) => {
    const angle = (Math.PI * (n + 1.15)) / 7.3;
    return stroke(
      `M${w / 2} ${h * 1.1}L${w * (0.5 - 0.47 * Math.cos(angle))} ${h * (0.7 - 0.63 * Math.sin(angle))}`,
      colour,
      2.2,
    );
  });

/** A scalloped hem in two colours, as on an awning. */
export const scallops = (width, height, a, b, size = 26) => {
  const count = Math.round(width / size);
  const step = width / count;
  return range(count, (n) =>
    path(`M${n * step} 0h${step}v${height - step / 2}a${step / 2} ${step / 2} 0 0 1 ${-step} 0Z`, n % 2 ? b : a),
  );
};
