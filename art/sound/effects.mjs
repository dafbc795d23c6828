// The sound effects. They stay in C major, so that they agree with each other and with the board's music.
import { part } from './notation.mjs';

/** One beat is a second. `gain` (decibels) sets what is heard all the time below what is heard rarely. */
const effect = (gain, ...parts) => ({ tempo: 60, gain, parts });

/** A rising fourth or so over a soft knock; each level starts one step further up the pentatonic scale. */
const SCALE = ['C4', 'D4', 'E4', 'G4', 'A4', 'C5', 'D5', 'E5', 'G5', 'A5'];
const merge = (n) => effect(-1,
  part('marimba', SCALE[n], { step: 0.06, transpose: 12, velocity: 75 }),
  part('marimba', `- ${SCALE[n + 2]}:4`, { step: 0.06, transpose: 12, velocity: 115 }),
  part('celesta', `- ${SCALE[n + 2]}:4`, { step: 0.06, transpose: 12, velocity: 60 + 4 * n }),
  part('kalimba', `${SCALE[n]}:2`, { step: 0.06, velocity: 70 }));

const run = (instrument, text, step, options) => part(instrument, text, { step, hold: 2, ...options });
const blip = (note, seconds, slide, options) => part('ocarina', note, { step: seconds, slide, reverb: 15, ...options });
const knock = (text, step, options) => part('woodblock', text, { step, reverb: 10, ...options });

export default {
  ...Object.fromEntries([0, 1, 2, 3, 4, 5, 6, 7].map((n) => [`sfx_merge_0${n + 1}`, merge(n)])),

  sfx_click: effect(-6, part('marimba', 'G5', { step: 0.05, reverb: 0 }), knock('C5', 0.05, { velocity: 55, reverb: 0 })),
  sfx_popup: effect(-5, blip('G4', 0.1, 7), run('kalimba', '- C5 G5', 0.05)),
  sfx_pick_up: effect(-8, part('kalimba', 'E5', { step: 0.08, slide: 3, reverb: 5 })),
  sfx_put_down: effect(-8, part('marimba', 'G3', { step: 0.08, reverb: 5 }), knock('G3', 0.05, { velocity: 45 })),
  sfx_transition: effect(-4, run('harp', 'C4 E4 G4 A4 C5 E5 G5 A5 C6:4', 0.04)),

  sfx_spawn_manual: effect(-4, blip('C5', 0.09, 12), part('pizzicato', 'C5', { step: 0.1, reverb: 10 })),
  sfx_spawn_auto: effect(-6, blip('G4', 0.08, 9), run('kalimba', '- E5', 0.05)),
  sfx_cant_spawn: effect(-4, part('marimba', 'E3+E4 C3+C4', { step: 0.12, reverb: 10 }), part('bassoon', 'E3 C3', { step: 0.12, hold: 0.7, velocity: 60 })),
  sfx_bubble_spawn: effect(-4, blip('C5 E5 G5', 0.08, 7, { hold: 0.85 })),
  sfx_bubble_get: effect(-2, blip('G5', 0.06, 12), run('celesta', '- E5 G5 C6 E6:3', 0.06)),
  sfx_bubble_break: effect(-4, blip('C6', 0.07, -12), knock('G5', 0.05, { velocity: 75 })),
  sfx_cowebbed_break: effect(-3, part('drums', 'cabasa cabasa', { step: 0.05, velocity: 70 }), run('harp', 'A4 D5 G5 D6:3', 0.04)),
  sfx_activate_timeskip: effect(-2, knock('C5:4 G4:3.5 C5:3 G4:2.5 C5:2 G4:1.5 C5 G4', 0.03, { velocity: 75 }),
    run('celesta', 'C5 E5 G5 C6+E6:5', 0.05, { start: 0.5 })),
  sfx_cook_done: effect(-2, run('glockenspiel', 'G5 G5:4', 0.14), run('vibraphone', 'C6 C6:4', 0.14, { velocity: 70 })),

  sfx_collect_coins: effect(-3, run('glockenspiel', 'G5 C6 G5 C6 E6:3', 0.05), part('drums', 'tambourine', { velocity: 55, step: 0.2 })),
  sfx_collect_gems: effect(-3, run('celesta', 'E6 B6 G6 D7:4', 0.055), run('musicBox', 'E5 B5 G5 D6:4', 0.055, { velocity: 70 })),
  sfx_collect_energy: effect(-3, blip('C5', 0.18, 12, { velocity: 70 }), run('vibraphone', 'C5 G5 C6 G6:2', 0.05)),
  sfx_collect_experience: effect(-3, run('harp', 'G4 C5 D5 G5:3', 0.05), run('celesta', '-:3 G6:3', 0.05, { velocity: 70 })),
  sfx_gift: effect(-1, run('musicBox', 'C5 E5 G5 C6 A5 C6 E6:4', 0.07), part('pizzicato', 'C4 G4 C5', { step: 0.21 }),
    part('drums', 'chimes', { start: 0.3, velocity: 50 })),

  sfx_task_can_done: effect(-3, run('vibraphone', 'E5 A5+E6:3', 0.12)),
  sfx_task_complete: effect(0, run('marimba', 'G4 C5 E5 G5:2 E5 G5+C6:4', 0.075), run('glockenspiel', '-:6 C6:5', 0.075, { velocity: 70 }),
    part('pizzicato', 'C3 G3 C4', { step: 0.225 })),
  sfx_happy: effect(-2, part('flute', 'G5 A5 G5 C6:3', { step: 0.1, hold: 0.85 }), part('pizzicato', 'C4:3 E4+G4', { step: 0.1 })),
  sfx_lv_up_available: effect(-1, run('celesta', 'C5+E5 D5+F5 E5+G5 G5+C6:4', 0.11), run('harp', 'C4 G4 C5 E5:4', 0.11)),
  sfx_level_up: effect(1,
    part('trumpet', 'G4 G4 G4 C5:3 E5:2 D5 E5+G5:7', { step: 0.11, hold: 0.9, velocity: 85 }),
    part('horn', '-:3 E4+G4:3 F4+A4:3 C4+G4+C5:7', { step: 0.11, velocity: 75 }),
    part('pizzicato', '-:3 C3:3 F3:3 C3:3', { step: 0.11 }),
    run('glockenspiel', 'C5 E5 G5 C6 E6:4', 0.06, { start: 1, velocity: 75 }),
    part('drums', 'cymbal', { start: 0.99, velocity: 55 })),
  sfx_renovate: effect(0, knock('C4 C4 E4', 0.17, { velocity: 110 }), part('drums', 'stick stick stick', { step: 0.17, velocity: 70 }),
    run('harp', 'C4 E4 G4 C5 E5 G5 C6:6', 0.04, { start: 0.52 }), run('celesta', 'E6+G6', 0.3, { start: 0.78 })),
  sfx_connect: effect(-3, run('kalimba', 'C5 G5:2', 0.06), run('celesta', '- G5:2', 0.06, { velocity: 55 })),
  sfx_win: effect(0, part('xylophone', 'C5 E5 G5 A5:2 G5 C6:4', { step: 0.11, velocity: 75 }),
    part('clarinet', 'E4 G4 C5 C5+F5:2 B4+D5 C5+E5:5', { step: 0.11 }), part('pizzicato', 'C3:3 F3:2 G3 C3:3', { step: 0.11 })),
  sfx_lose: effect(-2, part('clarinet', 'G4 F#4 F4 E4:3', { step: 0.22, hold: 0.9 }), part('pizzicato', 'Eb3 D3 Db3 C3', { step: 0.22 })),
};
