// Rigs and room layouts: each module of the folder exports records by name, and each record becomes a JSON file.
import { mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { blaming, defaultExportOf, sourcesIn } from './files.mjs';

function refuseHoles(key, value) {
  if (typeof value === 'number' && !Number.isFinite(value)) throw new Error(`"${key}" is not a number`);
  return value;
}

export async function bakeRecords(folder, out) {
  await mkdir(path.join(out, folder), { recursive: true });
  for (const source of await sourcesIn(folder)) {
    await blaming(source, async () => {
      for (const [name, record] of Object.entries(await defaultExportOf(source))) {
        await writeFile(path.join(out, folder, `${name}.json`), JSON.stringify(record, refuseHoles));
      }
    });
  }
}
