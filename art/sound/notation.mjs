// How scores are written down. A score is `{ tempo, parts }`; a part is one instrument and its notes.

/** General MIDI programs. `drums` stands for the percussion channel. */
const INSTRUMENTS = {
  piano: 0, electricPiano: 4, celesta: 8, glockenspiel: 9, musicBox: 10, vibraphone: 11, marimba: 12, xylophone: 13,
  accordion: 21, guitar: 24, bass: 32, pizzicato: 45, harp: 46, strings: 49, trumpet: 56, horn: 60, clarinet: 71,
  bassoon: 70, flute: 73, ocarina: 79, kalimba: 108, woodblock: 115, drums: 'drums',
};

const DRUMS = { kick: 36, stick: 37, cymbal: 49, tambourine: 54, bongo: 60, cabasa: 69, triangle: 81, shaker: 82, chimes: 84 };

const STEPS = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };

/** The MIDI key of a note such as "C4" or "Bb3", or of a drum. */
function keyOf(name) {
  if (name in DRUMS) return DRUMS[name];
  const [, letter, accidental, octave] = name.match(/^([A-G])([#b]?)(\d)$/) ?? [];
  if (!letter) throw new Error(`"${name}" is not a note`);
  return STEPS[letter] + { '#': 1, b: -1, '': 0 }[accidental] + 12 * (Number(octave) + 1);
}

/**
 * One instrument playing `text`: notes ("C5"), chords ("C4+E4") and rests ("-"), each lasting `step` beats, or as
 * many steps as follow a colon ("C5:1.5"). Bar lines ("|") are only for the reader. `start` is in beats, `transpose`
 * in semitones; `hold` is how long a note sounds against its written length; `slide` bends every note by that many
 * semitones while it sounds.
 */
export function part(instrument, text, options = {}) {
  const { start = 0, step = 1, velocity = 90, hold = 1, transpose = 0, pan = 0, reverb = 40, slide = 0 } = options;
  if (!(instrument in INSTRUMENTS)) throw new Error(`there is no instrument "${instrument}"`);
  const notes = [];
  let beat = start;
  for (const word of text.split(/[\s|]+/).filter(Boolean)) {
    const [chord, steps = 1] = word.split(':');
    const length = step * Number(steps);
    if (!(length > 0)) throw new Error(`"${word}" has no length`);
    if (chord !== '-') notes.push(...chord.split('+').map((name) => ({ beat, length: length * hold, key: keyOf(name) + transpose })));
    beat += length;
  }
  return { program: INSTRUMENTS[instrument], notes, end: beat, velocity, pan, reverb, slide };
}

/** The text of an accompaniment: `pattern` once for each of the `chords`, with that chord's notes for its numbers. */
export const accompany = (chords, pattern) =>
  chords.map((chord) => pattern.replace(/#(\d)/g, (_, n) => chord.split(' ')[n])).join(' | ');
