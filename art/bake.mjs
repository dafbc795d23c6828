// Bakes every picture, rig, sound and font of the game into one asset folder:
//
//   node art/bake.mjs OUT [--only NAME,...] [--sheets DIR]
//
// Only what changed since the last bake is made again. `--only` limits the work to some atlases (or "rigs",
// "layouts", "sound", "fonts"); `--sheets` also draws a labelled contact sheet of each atlas.
import { mkdir } from 'node:fs/promises';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { artFolder, digest, fingerprint, isCurrent, markCurrent, sourcesIn } from './baker/files.mjs';

const { values: options, positionals } = parseArgs({
  allowPositionals: true,
  options: { only: { type: 'string' }, sheets: { type: 'string' } },
});
if (positionals.length !== 1) {
  console.error('usage: node art/bake.mjs OUT [--only NAME,...] [--sheets DIR]');
  process.exit(2);
}
const out = path.resolve(positionals[0]);
const only = options.only?.split(',');
const wanted = (name) => !only || only.includes(name);

async function bakeEverything() {
  // Imported late, so that a bake with nothing to do never loads the renderer.
  const { bakeAtlases } = await import('./baker/atlas.mjs');
  const { bakeRecords } = await import('./baker/records.mjs');
  const { bakeFonts } = await import('./baker/fonts.mjs');
  const { bakeSound } = await import('./baker/sound.mjs');
  const atlases = (await sourcesIn('atlases')).filter((file) => wanted(path.basename(file, '.mjs')));
  await Promise.all([
    bakeAtlases(atlases, out, { sheets: options.sheets, partial: Boolean(only) }),
    wanted('rigs') && bakeRecords('rigs', out),
    wanted('layouts') && bakeRecords('layouts', out),
    wanted('sound') && bakeSound(out),
    wanted('fonts') && bakeFonts(out),
  ]);
}

try {
  await mkdir(out, { recursive: true });
  const stamp = path.join(out, 'baked.stamp');
  const sources = digest(await fingerprint(artFolder));
  if (options.sheets || only) {
    await bakeEverything();
  } else if (!(await isCurrent(stamp, sources))) {
    await bakeEverything();
    await markCurrent(stamp, sources);
  }
} catch (error) {
  console.error(`bake: ${error.message}`);
  process.exit(1);
}
