// Round buttons, switches, pointers, and the white shapes that the game tints for its particles.
import { at, circle, clipped, ellipse, linear, path, polygon, radial, rect, sprite, stroke } from '../../kit/svg.mjs';
import {
  GLOSS, SHADOW, TAN, WHITE, bead, centred, embossed, face, glint, halo, lifted, outline, polar, shine, star, starPoints, times,
} from '../../kit/gloss.mjs';

const track = (fill, edge) => sprite(150, 80, [
  rect(0, 0, 150, 80, 40, edge),
  clipped(rect(3, 3, 144, 74, 37, WHITE), rect(3, 8, 144, 74, 37, fill)),
]);

function arrow(turn) {
  const body = 'M-34-15H0V-34L37 0L0 34V15H-34Z';
  const { lip } = GLOSS.orange;
  return centred(112, lifted(at(0, -2, { turn },
    path(body, WHITE, outline(WHITE, 22)), path(body, lip, outline(lip, 13)),
    path(body, face(GLOSS.gold), outline(face(GLOSS.gold), 7)),
    stroke('M-30-9H6V-21', WHITE, 4, { opacity: 0.6 }))));
}

const fadingRay = radial([[0.15, WHITE], [1, WHITE, 0]]);

export default {
  // Its top four pixels lie over the rim of `speech`, and hide it.
  speech_tail: sprite(56, 40, [path('M4 0V4Q18 10 28 36Q38 10 52 4V0Z', WHITE), stroke('M3 5Q18 10 28 36Q38 10 53 5', TAN, 4)]),
  button_round: centred(130, bead(0, -2, 60, GLOSS.cream)),
  button_close: centred(110, bead(0, -2, 51, GLOSS.red, 6), embossed('M-16-20L16 12M16-20L-16 12', 11, GLOSS.red)),
  button_plus: centred(64, bead(0, -1, 28, GLOSS.green), embossed('M-12-3H12M0-15V9', 7.5, GLOSS.green)),
  button_info: centred(60, bead(0, -1, 26, GLOSS.blue), embossed('M0-14v.1M0-3V11', 7.5, GLOSS.blue)),
  badge: centred(56, bead(0, -1, 24.5, GLOSS.red, 3.5)),
  tick: centred(60, bead(0, -1, 26.5, GLOSS.green, 3.5), embossed('M-11-2L-3 6L11-10', 6.5, GLOSS.green)),
  toggle_on: track(linear([GLOSS.green.bottom, GLOSS.green.top]), GLOSS.green.lip),
  toggle_off: track(linear(['#CDB592', '#E2CFAE']), '#A88B63'),
  knob: centred(72, bead(0, -1, 32, GLOSS.cream)),
  disc: centred(128, circle(0, 0, 63.5, WHITE)),
  ring: centred(128, circle(0, 0, 56.5, 'none', outline(WHITE, 14))),
  level_badge: centred(130, bead(0, -1, 61, GLOSS.blue, 5)),
  glow: centred(128, circle(0, 0, 64, halo(WHITE))),
  rays: centred(256, path(times(12, (n) => `M0 0L${polar(130, n * 30 - 7.5)}L${polar(130, n * 30 + 7.5)}Z`).join(''), fadingRay),
    circle(0, 0, 60, halo(WHITE))),
  sparkle: centred(64, circle(0, 0, 20, halo(WHITE, 0.7)), glint(0, 0, 31)),
  star_particle: centred(48, polygon(starPoints(5, 20, 10), WHITE, outline(WHITE, 6))),
  confetti: sprite(20, 32, path('M3 2Q10 5 17 2Q20 16 17 30Q10 27 3 30Q6 16 3 2Z', WHITE)),
  puff: centred(64, [[-14, 5, 16], [13, 7, 17], [-4, -11, 17], [13, -8, 13], [-1, 13, 15]].map(([x, y, r]) => circle(x, y, r, WHITE))),
  shadow: sprite(128, 48, ellipse(64, 24, 64, 24, radial([[0, SHADOW, 0.42], [0.55, SHADOW, 0.28], [1, SHADOW, 0]]))),
  burst: centred(160, lifted(polygon(starPoints(14, 70, 58), WHITE, outline(WHITE, 9))),
    polygon(starPoints(14, 65, 54), face(GLOSS.red), outline(face(GLOSS.red), 4)), ellipse(0, -26, 36, 20, shine(0.35, 0))),
  arrow_right: arrow(0),
  arrow_down: arrow(90),
  spinner: centred(112, times(10, (n) => circle(...polar(42, n * 36), 5 + n * 0.6, WHITE, { opacity: 0.2 + n * 0.088 }))),
  star_on: centred(120, lifted(star(0, 2, 54, GLOSS.gold))),
  star_off: centred(120, star(0, 2, 54, { top: '#E9D9BA', bottom: '#DCC59C', lip: '#C2A474' })),
};
