// Cutting, levelling and packing of sound. Samples are floats from -1 to 1; stereo ones are interleaved.

export const SAMPLE_RATE = 44100;

const amplitude = (decibels) => 10 ** (decibels / 20);
const CEILING = amplitude(-2); // Leaves room for the music under an effect, and for the encoder's overshoot.
const FADE_SECONDS = 0.08;

const peakOf = (samples) => samples.reduce((peak, sample) => Math.max(peak, Math.abs(sample)), 0);

export const toMono = (stereo) => Float32Array.from({ length: stereo.length / 2 }, (_, n) => (stereo[2 * n] + stereo[2 * n + 1]) / 2);

/** The root mean square of the loudest stretch of `window` samples. */
function loudnessOf(samples, window) {
  let energy = 0;
  let most = 0;
  samples.forEach((sample, n) => {
    energy += sample ** 2 - (n >= window ? samples[n - window] ** 2 : 0);
    most = Math.max(most, energy);
  });
  return Math.sqrt(most / window);
}

/** The samples with their loudest `window` at `decibels`, or as near to it as they get without clipping. */
export function levelled(samples, decibels, window = samples.length) {
  const peak = peakOf(samples);
  if (peak < amplitude(-70)) throw new Error('the score makes no sound');
  const gain = Math.min(amplitude(decibels) / loudnessOf(samples, window), CEILING / peak);
  return samples.map((sample) => sample * gain);
}

/** A mono clip without the silence around it, faded out at its end. */
export function trimmed(samples) {
  const peak = peakOf(samples);
  const first = samples.findIndex((sample) => Math.abs(sample) > peak * amplitude(-54));
  const last = samples.findLastIndex((sample) => Math.abs(sample) > peak * amplitude(-42));
  const clip = samples.subarray(first, last + 1);
  const fade = Math.min(FADE_SECONDS * SAMPLE_RATE, clip.length / 3);
  return clip.map((sample, n) => sample * Math.min(1, (clip.length - 1 - n) / fade));
}

/** The first `length` samples, with all that follows them laid over their beginning. */
export function looped(samples, length) {
  const loop = samples.slice(0, length);
  for (let n = length; n < samples.length; n++) loop[n % length] += samples[n];
  return loop;
}

export function waveFile(samples, channels) {
  const file = Buffer.alloc(44 + samples.length * 2);
  file.write('RIFF----WAVEfmt ');
  file.writeUInt32LE(file.length - 8, 4);
  file.writeUInt32LE(16, 16);
  file.writeUInt16LE(1, 20);
  file.writeUInt16LE(channels, 22);
  file.writeUInt32LE(SAMPLE_RATE, 24);
  file.writeUInt32LE(SAMPLE_RATE * channels * 2, 28);
  file.writeUInt16LE(channels * 2, 32);
  file.writeUInt16LE(16, 34);
  file.write('data', 36);
  file.writeUInt32LE(samples.length * 2, 40);
  samples.forEach((sample, n) => file.writeInt16LE(Math.round(sample * 32767), 44 + 2 * n));
  return file;
}
