// Plays the scores of `art/sound/` on the synthesiser: effects become WAV files, and music Ogg loops.
import { execFile } from 'node:child_process';
import { access, mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { artFolder, blaming, cached, defaultExportOf } from './files.mjs';
import { midiFile } from './midi.mjs';
import { SAMPLE_RATE, levelled, looped, toMono, trimmed, waveFile } from './samples.mjs';

const SOUND_FONT = '/usr/share/sounds/sf3/FluidR3Mono_GM.sf3';
const EFFECT_SECONDS = 5;
const EFFECT_DECIBELS = -16;
const EFFECT_WINDOW = SAMPLE_RATE / 10;
const MUSIC_DECIBELS = -25;
const MUSIC_TAIL_SECONDS = 5;

const stereoLength = (seconds) => 2 * Math.round(seconds * SAMPLE_RATE);

/** What `program` writes, given `input`; `argumentsFor` gets the paths of the two files. */
async function convert(program, input, argumentsFor) {
  const folder = await mkdtemp(path.join(os.tmpdir(), 'plume-vaskel-sound-'));
  try {
    const [from, to] = [path.join(folder, 'from'), path.join(folder, 'to')];
    await writeFile(from, input);
    await promisify(execFile)(program, argumentsFor(from, to));
    return await readFile(to);
  } finally {
    await rm(folder, { recursive: true });
  }
}

/** The stereo samples of each score. They share one run, because the synthesiser is slow to start. */
async function perform(scores, seconds) {
  await access(SOUND_FONT); // Without it the synthesiser would play silence and report success.
  const bytes = await convert('fluidsynth', midiFile(scores, seconds), (from, to) => [
    '-niq', '-C0', '-r', SAMPLE_RATE, '-o', 'synth.reverb.room-size=0.45', '-o', 'synth.lock-memory=0',
    '-T', 'raw', '-O', 'float', '-F', to, SOUND_FONT, from,
  ]);
  const samples = new Float32Array(bytes.buffer, bytes.byteOffset, bytes.length / 4);
  return scores.map((_, n) => samples.subarray(stereoLength(n * seconds), stereoLength((n + 1) * seconds)));
}

async function bakeEffects(scores, folder, recipe) {
  let performance;
  for (const [n, [name, score]] of Object.entries(scores).entries()) {
    const file = await blaming(name, () => cached(recipe + JSON.stringify(score), async () => {
      performance ??= await perform(Object.values(scores), EFFECT_SECONDS);
      return waveFile(levelled(trimmed(toMono(performance[n])), EFFECT_DECIBELS + score.gain, EFFECT_WINDOW), 1);
    }));
    await writeFile(path.join(folder, `${name}.wav`), file);
  }
}

async function renderLoop(score) {
  if (score.parts.some((part) => part.end > score.beats)) throw new Error('a part is longer than the loop');
  const seconds = (score.beats * 60) / score.tempo;
  const [samples] = await perform([score], seconds + MUSIC_TAIL_SECONDS);
  const wave = waveFile(levelled(looped(samples, stereoLength(seconds)), MUSIC_DECIBELS), 2);
  return convert('oggenc', wave, (from, to) => ['--quiet', '--quality', 4, '--serial', 1, '--output', to, from]);
}

const bakeMusic = (scores, folder, recipe) => Promise.all(Object.entries(scores).map(async ([name, score]) => {
  const file = await blaming(name, () => cached(recipe + JSON.stringify(score), () => renderLoop(score)));
  await writeFile(path.join(folder, `${name}.ogg`), file);
}));

export async function bakeSound(out) {
  const folder = path.join(out, 'sound');
  await mkdir(folder, { recursive: true });
  // A clip depends on the code that renders it as much as on its score.
  const code = ['sound', 'midi', 'samples'].map((name) => readFile(path.join(artFolder, 'baker', `${name}.mjs`)));
  const recipe = (await Promise.all(code)).join();
  await Promise.all(Object.entries({ effects: bakeEffects, music: bakeMusic }).map(([name, bake]) => {
    const source = path.join(artFolder, 'sound', `${name}.mjs`);
    return blaming(source, async () => bake(await defaultExportOf(source), folder, recipe));
  }));
}
