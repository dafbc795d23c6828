// Compares the shots of `./dev shots` from before a change with those from after it:
//
//   node art/compare-shots.mjs BEFORE AFTER [DIFFS]
//
// Each shot gets a line with the largest and the mean difference of a colour channel. One whose pixels differ
// visibly is flagged, and so is one that got softer: where it changed, each pixel stands out less from its neighbours
// on either side than it did, as when a fine rim is blurred or an icon is drawn from a coarser copy. `DIFFS` receives,
// for each flagged shot, a picture of where it changed, in red over a faint copy of the shot after. The exit status
// is 1 when any shot is flagged, missing after, or of another size. At each size that the looks are judged at:
//
//   SIZE=1080x2340 ./dev shots && mv build/shots build/shots-before     # before the change
//   SIZE=1080x2340 ./dev shots && ./dev compare-shots build/shots-before build/shots build/shots-diffs
import { mkdir, readdir } from 'node:fs/promises';
import path from 'node:path';
import sharp from 'sharp';

/** A channel that moves by more than this shows. */
const VISIBLE = 8;
/**
 * Where a shot changed, sharpness that falls by more than this share is blur: a colour that changes, or a picture that
 * moves, leaves it within a few percent.
 */
const SOFTER = 0.1;
/** How much brighter a difference is drawn than it is, and how bright the shot is drawn under it. */
const AMPLIFIED = 8;
const FAINT = 0.3;

const [before, after, diffs, ...rest] = process.argv.slice(2);
if (!after || rest.length > 0) {
  console.error('usage: node art/compare-shots.mjs BEFORE AFTER [DIFFS]');
  process.exit(2);
}

const pixelsOf = (file) => sharp(file).removeAlpha().raw().toBuffer({ resolveWithObject: true });
const shotsIn = async (folder) => (await readdir(folder)).filter((name) => name.endsWith('.png')).sort();

/** How far a pixel stands out from its neighbours to the left and right, and above and below, over its channels. */
function sharpnessAt(data, width, height, at) {
  const x = (at / 3) % width;
  const y = Math.floor(at / 3 / width);
  if (x === 0 || y === 0 || x + 1 === width || y + 1 === height) return 0;
  let sum = 0;
  for (let channel = at; channel < at + 3; channel++) {
    const twice = 2 * data[channel];
    sum += Math.abs(twice - data[channel - 3] - data[channel + 3]);
    sum += Math.abs(twice - data[channel - 3 * width] - data[channel + 3 * width]);
  }
  return sum;
}

function compare(old, now) {
  const { width, height } = old.info;
  const picture = Buffer.alloc(old.data.length);
  let largest = 0;
  let total = 0;
  let visible = 0;
  let sharpBefore = 0;
  let sharpAfter = 0;
  for (let at = 0; at < old.data.length; at += 3) {
    const faint = FAINT * (0.3 * now.data[at] + 0.59 * now.data[at + 1] + 0.11 * now.data[at + 2]);
    picture.fill(faint, at, at + 3);
    let most = 0;
    for (let channel = 0; channel < 3; channel++) {
      const difference = Math.abs(old.data[at + channel] - now.data[at + channel]);
      total += difference;
      most = Math.max(most, difference);
    }
    if (most === 0) continue;
    largest = Math.max(largest, most);
    if (most > VISIBLE) visible++;
    sharpBefore += sharpnessAt(old.data, width, height, at);
    sharpAfter += sharpnessAt(now.data, width, height, at);
    picture[at] = Math.max(faint, Math.min(255, 64 + most * AMPLIFIED));
  }
  const sharpness = sharpBefore > 0 ? sharpAfter / sharpBefore - 1 : 0;
  return { largest, mean: total / old.data.length, visible, sharpness, picture, width, height };
}

const percent = (share) => `${share > 0 ? '+' : ''}${(share * 100).toFixed(1)}%`;

try {
  const names = await shotsIn(before);
  if (names.length === 0) throw new Error(`${before} holds no shots`);
  const afterNames = new Set(await shotsIn(after));
  if (diffs) await mkdir(diffs, { recursive: true });
  const width = Math.max(0, ...names.map((name) => name.length));
  let flagged = 0;
  for (const name of names) {
    const label = name.padEnd(width);
    if (!afterNames.has(name)) {
      console.log(`${label}  missing after`);
      flagged++;
      continue;
    }
    const [old, now] = await Promise.all([pixelsOf(path.join(before, name)), pixelsOf(path.join(after, name))]);
    if (old.info.width !== now.info.width || old.info.height !== now.info.height) {
      const sizes = [old, now].map(({ info }) => `${info.width} × ${info.height}`);
      console.log(`${label}  ${sizes[0]} before, ${sizes[1]} after`);
      flagged++;
      continue;
    }
    const found = compare(old, now);
    const isVisible = found.visible > 0;
    const isSofter = found.sharpness < -SOFTER;
    const flags = [isVisible && `${found.visible} pixels differ visibly`, isSofter && 'softer'].filter(Boolean);
    const sharpness = found.largest > 0 ? `  sharpness ${percent(found.sharpness)} where it changed` : '';
    console.log(`${label}  largest ${String(found.largest).padStart(3)}  mean ${found.mean.toFixed(3)}${sharpness}` +
      (flags.length > 0 ? `  << ${flags.join(', ')}` : ''));
    if (flags.length === 0) continue;
    flagged++;
    if (diffs) {
      await sharp(found.picture, { raw: { width: found.width, height: found.height, channels: 3 } })
        .png()
        .toFile(path.join(diffs, name));
    }
  }
  for (const name of afterNames) {
    if (!names.includes(name)) console.log(`${name.padEnd(width)}  new`);
  }
  const where = flagged > 0 && diffs ? `: where they changed is in ${diffs}` : '';
  console.log(`${names.length} shots, ${flagged} flagged${where}`);
  process.exit(flagged > 0 ? 1 : 0);
} catch (error) {
  console.error(`compare-shots: ${error.message}`);
  process.exit(2);
}
