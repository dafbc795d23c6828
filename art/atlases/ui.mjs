// Everything that the widget kit is built from. What the bars above and below the board and the restaurant draw has
// pages of its own, so that those screens hold none of the panels, ribbons and icons that only pop-ups show.
import controls from './ui/controls.mjs';
import frames from './ui/frames.mjs';
import glyphs from './ui/glyphs.mjs';

const BARS = [
  'button_blue', 'button_orange', 'button_info', 'button_plus', 'button_round', 'card', 'disc', 'level_badge', 'pill',
  'pill_counter', 'ring', 'speech', 'speech_tail', 'star_particle', 'tick', 'ui_basket', 'ui_home', 'ui_tasks', 'ui_hand',
];

const sprites = { ...frames, ...controls, ...glyphs };
for (const name of BARS) sprites[name] = { ...sprites[name], pages: 'bars' };

export default { sprites };
