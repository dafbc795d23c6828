// The nine-slices: frames, buttons, ribbons and bars.
import { at, blur, circle, clipped, darker, linear, path, polygon, rect, sprite } from '../../kit/svg.mjs';
import { BROWN, CREAM, GLOSS, SAND, TAN, WHITE, boxShadow, face, outline, shine, slab } from '../../kit/gloss.mjs';

const even = (side) => ({ border: [side, side, side, side] });
const sideways = (side) => ({ border: [side, 0, side, 0] });

/** A plate, cream with a tan rim unless told otherwise; its shadow fills the `margin`. */
function plate(size, margin, radius, rim, [fill, edge, underside] = [CREAM, TAN, '#D3A366']) {
  const side = size - 2 * margin;
  const top = margin / 2;
  const lip = rim * 1.2;
  return sprite(size, size, [
    boxShadow(margin, top + margin * 0.7, side, side, radius, margin / 3),
    rect(margin, top, side, side, radius, underside),
    rect(margin, top, side, side - lip, radius, edge),
    rect(margin + rim, top + rim, side - 2 * rim, side - 2 * rim - lip, radius - rim, WHITE),
    rect(margin + rim, top + rim + 3, side - 2 * rim, side - 2 * rim - lip - 3, radius - rim, fill),
  ], even(margin + radius + 10));
}

/** A hollow with a shaded upper edge. */
const well = (x, y, width, height, radius, fill, edge) => [
  rect(x, y, width, height, radius, edge),
  clipped(rect(x, y, width, height, radius, WHITE), rect(x, y + 4, width, height, radius, fill)),
];

function ribbon(colours) {
  const tail = [
    polygon([[6, 42], [104, 42], [104, 142], [6, 142], [36, 92]], linear([colours.bottom, colours.lip]), outline(colours.lip, 5)),
    polygon([[66, 116], [106, 116], [106, 143]], darker(colours.lip, 0.45)),
  ];
  return sprite(640, 150, [
    tail, at(640, 0, { flip: true }, tail),
    slab(60, 2, 520, 126, 32, colours, 9),
  ], sideways(120));
}

const button = (colours) => sprite(160, 130, slab(4, 1, 152, 120, 36, colours), { border: [48, 48, 48, 58] });

const barFill = (colours, trim) => sprite(96, 48, [
  rect(0, 0, 96, 48, 24, colours.lip),
  clipped(rect(0, 0, 96, 48, 24, WHITE), rect(0, -4, 96, 48, 24, face(colours)), trim),
  rect(13, 6, 70, 13, 6.5, shine(0.6, 0.2)),
], sideways(26));

const tabShape = (inset) => `M${inset} 110V36Q${inset} ${inset} 36 ${inset}H84Q${120 - inset} ${inset} ${120 - inset} 36V110Z`;
const tab = (rim, fill) => sprite(120, 110, [path(tabShape(1), rim), path(tabShape(6), fill)], { border: [42, 42, 42, 8] });

const coloured = (prefix, names, draw) => Object.fromEntries(names.map((name) => [prefix + name, draw(GLOSS[name])]));

export default {
  panel: plate(200, 12, 60, 6),
  card: plate(120, 6, 32, 4),
  card_ready: plate(120, 6, 32, 4, ['#F1FBD9', '#86D14B', '#55A326']),
  card_daily: plate(120, 6, 32, 4, ['#F6EEFF', '#C3A2F2', '#9A70DB']),
  inset: sprite(96, 96, well(0, 0, 96, 96, 34, SAND, '#EBD0A0'), even(40)),
  inset_selected: sprite(96, 96, rect(3, 3, 90, 90, 31, '#E2F5C4', outline('#62BE2F', 6)), even(40)),
  rounded: sprite(72, 72, rect(0, 0, 72, 72, 28, WHITE), even(30)),
  pill: sprite(96, 64, rect(0, 0, 96, 64, 32, WHITE), { border: [32, 31, 32, 31] }),
  pill_counter: sprite(120, 84, [
    boxShadow(5, 8, 110, 70, 35, 2.4),
    rect(4, 2, 112, 74, 37, '#EBCD9C'),
    rect(4, 2, 112, 70, 35, linear([WHITE, CREAM, CREAM])),
  ], sideways(44)),
  ribbon: ribbon(GLOSS.red),
  ...coloured('ribbon_', ['blue', 'green', 'purple'], ribbon),
  ...coloured('button_', ['green', 'blue', 'orange', 'red', 'purple', 'grey', 'cream'], button),
  tab_on: tab(TAN, linear([WHITE, CREAM, CREAM])),
  tab_off: tab('#C4935A', linear(['#EFD2A0', '#DDB379'])),
  bar_back: sprite(96, 48, well(0, 0, 96, 48, 24, '#96683F', BROWN), sideways(26)),
  ...coloured('bar_fill_', ['green', 'orange', 'blue'], barFill),
  bar_fill_christmas: barFill(GLOSS.red, [rect(0, 27, 96, 6, 0, WHITE), rect(0, 33, 96, 15, 0, linear(['#3DB25E', '#1F7A42']))]),
  field: sprite(96, 96, [rect(0, 0, 96, 96, 28, TAN), well(4, 4, 88, 88, 24, WHITE, '#F1E4CC')], even(34)),
  speech: sprite(128, 128, [boxShadow(7, 11, 114, 112, 40, 2.2), rect(8, 6, 112, 112, 38, WHITE, outline(TAN, 4))], even(52)),
  toast: sprite(112, 112, [
    boxShadow(6, 9, 100, 98, 36, 2.2),
    rect(6, 4, 100, 100, 36, '#4E2F1A', { ...outline('#8A6140', 3), opacity: 0.95 }),
  ], even(46)),
  frame_focus: sprite(144, 144, [
    rect(17, 17, 110, 110, 32, 'none', { ...outline('#FFC929', 16), filter: blur(5) }),
    rect(17, 17, 110, 110, 32, 'none', outline('#FFE26B', 9)),
    rect(17, 17, 110, 110, 32, 'none', outline(WHITE, 4)),
  ], even(60)),
  tag_red: sprite(120, 64, [
    path('M5 34L27 9H106Q116 9 116 19V51Q116 61 106 61H27Z', GLOSS.red.lip, outline(GLOSS.red.lip, 5)),
    path('M5 30L27 4H106Q116 4 116 14V46Q116 56 106 56H27Z', face(GLOSS.red), outline(face(GLOSS.red), 5)),
    rect(34, 7, 76, 15, 7, shine(0.45, 0.1)),
    circle(22, 30, 5.5, CREAM),
  ], { border: [42, 0, 20, 0] }),
};
