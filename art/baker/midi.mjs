// Writes scores as a standard MIDI file, for the synthesiser to play.

const TICKS_PER_QUARTER = 500; // At the default tempo this makes a tick one millisecond.
const DRUM_CHANNEL = 9;
const BEND_RANGE = 12;
const BEND_STEPS = 16;

const [NOTE_OFF, NOTE_ON, CONTROL, PROGRAM, BEND] = [0x80, 0x90, 0xb0, 0xc0, 0xe0];
const [DATA_ENTRY, PAN, REVERB, PARAMETER_LOW, PARAMETER_HIGH, SOUND_OFF] = [6, 10, 91, 100, 101, 120];
const END_OF_TRACK = [0xff, 0x2f, 0];

function variableLength(number) {
  const bytes = [number & 0x7f];
  while ((number >>= 7) > 0) bytes.unshift((number & 0x7f) | 0x80);
  return bytes;
}

function bend(channel, semitones) {
  const amount = Math.round(8192 + (8191 * semitones) / BEND_RANGE);
  return [BEND | channel, amount & 0x7f, amount >> 7];
}

/** The messages of one part as [seconds, bytes], from `start` until everything is silenced at `end`. */
function messagesOf(part, channel, secondsPerBeat, start, end) {
  const control = (number, value) => [CONTROL | channel, number, value];
  const messages = [
    [PROGRAM | channel, channel === DRUM_CHANNEL ? 0 : part.program],
    control(PAN, Math.round(64 + 63 * part.pan)), control(REVERB, part.reverb),
    control(PARAMETER_HIGH, 0), control(PARAMETER_LOW, 0), control(DATA_ENTRY, BEND_RANGE), bend(channel, 0),
  ].map((bytes) => [start, bytes]);
  for (const { beat, length, key } of part.notes) {
    const on = start + beat * secondsPerBeat;
    const seconds = length * secondsPerBeat;
    const velocity = part.velocity + Math.round(4 * Math.sin(beat * 12.9 + key)); // No player strikes twice alike.
    for (let n = 0; part.slide && n < BEND_STEPS; n++) {
      messages.push([on + (seconds * n) / BEND_STEPS, bend(channel, (part.slide * n) / (BEND_STEPS - 1))]);
    }
    messages.push([on, [NOTE_ON | channel, key, velocity]], [on + seconds - 0.002, [NOTE_OFF | channel, key, 0]]);
  }
  return [...messages, [end - 0.01, control(SOUND_OFF, 0)]];
}

/** The scores one after another, each given `slot` seconds. */
export function midiFile(scores, slot) {
  const messages = scores.flatMap(({ tempo, parts }, index) => parts.flatMap((part, n) => {
    const channel = part.program === 'drums' ? DRUM_CHANNEL : n + (n >= DRUM_CHANNEL);
    return messagesOf(part, channel, 60 / tempo, index * slot, (index + 1) * slot);
  }));
  messages.sort((a, b) => a[0] - b[0]).push([scores.length * slot, END_OF_TRACK]);

  let tick = 0;
  const track = Buffer.from(messages.flatMap(([seconds, bytes]) => {
    const wait = Math.round(seconds * 1000) - tick;
    tick += wait;
    return [...variableLength(wait), ...bytes];
  }));
  const header = Buffer.from('MThd\0\0\0\x06\0\0\0\x01--MTrk----', 'latin1');
  header.writeUInt16BE(TICKS_PER_QUARTER, 12);
  header.writeUInt32BE(track.length, 18);
  return Buffer.concat([header, track]);
}
