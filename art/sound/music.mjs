// The two loops. Each lasts `beats`; what still rings at its end is heard over its beginning.
import { accompany, part } from './notation.mjs';

/** Voicings: the root and the answering bass note, then three notes for the hand. */
const CHORDS = {
  F: 'F2 C2 A3 C4 F4', F7: 'F2 A2 A3 C4 Eb4', Fmaj7: 'F2 C3 A3 C4 E4', Gm: 'G2 D2 Bb3 D4 G4', G7: 'G2 D2 B3 D4 F4',
  Am: 'A2 E2 A3 C4 E4', Am7: 'A2 E2 G3 C4 E4', A7: 'A2 E2 G3 C#4 E4', Bb: 'Bb2 F2 Bb3 D4 F4', Bbm: 'Bb2 F2 Bb3 Db4 F4',
  C: 'C2 G2 G3 C4 E4', C7: 'C2 G2 Bb3 C4 E4', Dm: 'D2 A2 A3 D4 F4', Dm7: 'D2 A2 A3 C4 F4', D7: 'D2 A2 A3 C4 F#4',
  Em7: 'E2 B2 G3 B3 D4',
};
const chords = (names) => names.split(' ').map((name) => CHORDS[name]);

/** A café waltz in F: the accordion has the tune, and a clarinet answers it. */
function waltz() {
  const tuneChords = chords('F Am Bb F Gm C7 F C7 F A7 Dm Bb F C7 F F7');
  const answerChords = chords('Bb C7 Am Dm Gm C7 F F7 Bb Bbm F D7 Gm C7 F C7');
  const all = [...tuneChords, ...answerChords];
  const tune = `C5 F5 A5 | G5:1.5 E5:.5 C5 | D5 F5 Bb5 | A5:3 | Bb5:1.5 A5:.5 G5 | E5 G5 Bb5 | A5:1.5 G5:.5 F5 | G5:2 - |
    C5 F5 A5 | G5:1.5 E5:.5 C#5 | D5 F5 A5 | D6:2 Bb5 | A5:1.5 G5:.5 F5 | G5:1.5 D5:.5 E5 | F5:3`;
  const answer = `F5:.5 G5:.5 A5 | Bb5:2 D5 | E5:.5 F5:.5 G5 Bb5 | A5:2 C5 | D5:.5 E5:.5 F5 A5 | G5:2 Bb4 |
    C5:.5 D5:.5 E5 G5 | F5 G5 A5 | C6:2 A5 | D6:2 Bb5 | Db6:1.5 C6:.5 Bb5 | A5 C6 A5 | F#5:2 D5 |
    G5:1.5 A5:.5 Bb5 | A5:1.5 G5:.5 E5 | F5:3`;
  const echoes = '-:9 | - C6:.5 F6:.5 A6 | -:9 | - E6:.5 D6:.5 C6 | -:18 | - A5:.5 C6:.5 F6 | -:45 | - A5 C6 | G6 E6 C6';
  return {
    tempo: 100,
    beats: 96,
    parts: [
      part('accordion', tune, { transpose: -12, velocity: 72, hold: 0.94, pan: -0.15, reverb: 55 }),
      part('vibraphone', tune, { velocity: 58, pan: 0.2, reverb: 60 }),
      part('clarinet', answer, { start: 46, transpose: -12, velocity: 76, hold: 0.97, pan: 0.1, reverb: 60 }),
      part('celesta', echoes, { velocity: 56, pan: 0.45, reverb: 70 }),
      part('guitar', accompany(all, '- #2+#3+#4 #2+#3+#4'), { velocity: 54, hold: 0.7, pan: -0.4 }),
      part('bass', accompany(all, '#0:2 -'), { velocity: 78, reverb: 15 }),
      part('harp', accompany(answerChords, '#2 #3 #4 #3 #4 #3'), { start: 48, step: 0.5, transpose: 12, velocity: 44, pan: 0.5 }),
      part('strings', accompany(answerChords, '#2+#4:3'), { start: 48, velocity: 38, reverb: 80 }),
    ],
  };
}

/** An easy bossa nova in C, sparse enough to leave room for the sounds of merging. */
function bossa() {
  const bridgeChords = chords('Fmaj7 G7 Em7 Am7 Dm7 Em7 Fmaj7 G7');
  const all = [...chords('C Am7 Dm7 G7 Em7 Am7 Fmaj7 G7'), ...bridgeChords, ...chords('C Am7 Dm7 G7 Em7 Am7 G7 C')];
  const opening = 'E5:2 G5 E5:2 D5 C5:2 | E5:3 A4:3 -:2 | F5:2 A5 F5:2 E5 D5:2 | D5:3 G4:3 -:2 | G5:2 B5 G5:2 E5 D5:2 |';
  const tune = `${opening} C5:2 E5 A5:3 G5:2 | A5:2 G5 E5:2 C5 E5:2 | D5:6 -:2`;
  const bridge = `A5:3 G5 A5:2 C6:2 | B5:3 A5 G5:4 | G5:3 E5 G5:2 B5:2 | A5:3 G5 E5:4 |
    F5:3 E5 D5:2 F5:2 | G5:3 E5 D5:2 G5:2 | A5:3 G5 A5:2 C6:2 | D6:4 B5:2 G5:2`;
  const reprise = `${opening} C5:2 E5 A5:3 C6:2 | B5:2 G5 F5:2 E5 D5:2 | C5:6 -:2`;
  const eighths = { step: 0.5 };
  return {
    tempo: 92,
    beats: 96,
    parts: [
      part('vibraphone', `${tune} -:64 ${reprise}`, { ...eighths, velocity: 78, pan: 0.1, reverb: 60 }),
      part('flute', bridge, { ...eighths, start: 32, velocity: 60, hold: 0.96, pan: -0.1, reverb: 70 }),
      part('marimba', reprise, { ...eighths, start: 64, transpose: -12, velocity: 60, pan: -0.3 }),
      part('guitar', accompany(all, '#2+#3+#4:2 - #2+#3+#4:2 - #2+#3+#4:2'), { ...eighths, velocity: 52, hold: 0.85, pan: -0.4 }),
      part('electricPiano', accompany(bridgeChords, '#2 #3 #4 #3:2 #4:3'), { ...eighths, start: 32, transpose: 12, velocity: 42, pan: 0.45 }),
      part('bass', accompany(all, '#0:3 #0 #1:3 #1'), { ...eighths, velocity: 76, hold: 0.9, reverb: 15 }),
      part('drums', accompany(all, 'shaker - shaker shaker shaker - shaker shaker'), { ...eighths, velocity: 32, reverb: 25 }),
    ],
  };
}

export default { music_restaurant: waltz(), music_board: bossa() };
