// Finding sources, and telling whether what was baked from them is still current.
import { createHash } from 'node:crypto';
import { mkdir, readFile, readdir, rename, stat, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const artFolder = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
export const projectFolder = path.dirname(artFolder);
export const packageFolder = (name) => path.join(projectFolder, 'node_modules', name);

const cacheFolder = path.join(process.env.XDG_CACHE_HOME ?? path.join(os.homedir(), '.cache'), 'plume-vaskel-art');

export const digest = (text) => createHash('sha1').update(text).digest('hex');

/** The modules directly inside a folder of `art/`, in name order. */
export async function sourcesIn(folder) {
  const names = await readdir(path.join(artFolder, folder)).catch(() => []);
  return names.filter((name) => name.endsWith('.mjs')).sort().map((name) => path.join(artFolder, folder, name));
}

/** A text that changes whenever a file below `folder` does. */
export async function fingerprint(folder) {
  const lines = [];
  for (const name of (await readdir(folder)).sort()) {
    const file = path.join(folder, name);
    const facts = await stat(file);
    lines.push(facts.isDirectory() ? await fingerprint(file) : `${file} ${facts.size} ${facts.mtimeMs}`);
  }
  return lines.join('\n');
}

export const isCurrent = async (stamp, key) => (await readFile(stamp, 'utf8').catch(() => '')) === key;
export const markCurrent = (stamp, key) => writeFile(stamp, key);

/** Runs `work`; whatever goes wrong is reported under the name of the source that caused it. */
export async function blaming(source, work) {
  try {
    return await work();
  } catch (error) {
    const name = path.isAbsolute(source) ? path.relative(projectFolder, source) : source;
    throw new Error(`${name}: ${error.message}`);
  }
}

export const defaultExportOf = async (file) => (await import(pathToFileURL(file))).default;

/** The bytes that `make` gives for `key`, kept in the user's cache folder so that every checkout shares them. */
export async function cached(key, make) {
  const file = path.join(cacheFolder, digest(key));
  const kept = await readFile(file).catch(() => null);
  if (kept) return kept;
  const made = await make();
  const temporary = `${file}.${process.pid}.${Math.random()}`;
  await mkdir(cacheFolder, { recursive: true })
    .then(() => writeFile(temporary, made))
    .then(() => rename(temporary, file))
    .catch(() => {}); // Without a cache the bake is only slower.
  return made;
}

/** `work` for every item, a core's worth at a time; the results keep the items' order. */
export async function inParallel(items, work) {
  const results = [];
  let next = 0;
  const worker = async () => {
    while (next < items.length) {
      const index = next++;
      results[index] = await work(items[index]);
    }
  };
  await Promise.all(os.cpus().map(worker));
  return results;
}
