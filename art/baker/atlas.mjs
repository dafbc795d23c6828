// Packs the sprites of each module in `art/atlases/` into texture pages, and writes the index that the engine reads.
import { mkdir, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import path from 'node:path';
import sharp from 'sharp';
import { blaming, defaultExportOf, digest, inParallel, isCurrent, markCurrent } from './files.mjs';
import { documentOf, pixelSize, render } from './render.mjs';
import { drawSheets } from './sheet.mjs';

const PAGE_SIZE = 2048;
const GUTTER = 6; // Keeps neighbours from bleeding into each other when a page is drawn small.

// A page is as large as what it holds, to a multiple of eight: the engine may hold it at half, a quarter or an eighth
// of its size, and each of those stays whole.
const LEVEL_STEP = 8;
const fitted = (size) => Math.ceil(size / LEVEL_STEP) * LEVEL_STEP;

/** Shelf packing, tallest first, on pages `width` wide; places every sprite at `page`, `x`, `y` of its own. */
function shelves(sprites, width) {
  const pages = [];
  const places = new Map();
  for (const sprite of sprites) {
    const across = sprite.pixels.width + GUTTER;
    const down = sprite.pixels.height + GUTTER;
    let shelf = pages.flatMap((page) => page.shelves).find((s) => s.used + across <= width);
    if (!shelf) {
      let page = pages.find((p) => p.used + down <= PAGE_SIZE);
      if (!page) pages.push((page = { used: 0, shelves: [] }));
      page.shelves.push((shelf = { page: pages.indexOf(page), y: page.used, used: 0 }));
      page.used += down;
    }
    places.set(sprite, { page: shelf.page, x: shelf.used + GUTTER / 2, y: shelf.y + GUTTER / 2 });
    shelf.used += across;
  }
  const sizes = pages.map((page) => ({
    width: fitted(Math.max(...page.shelves.map((shelf) => shelf.used))),
    height: fitted(page.used),
  }));
  return { places, sizes, area: sizes.reduce((sum, size) => sum + size.width * size.height, 0) };
}

// The engine holds a page at half its size, or less, where even its coarsest sprite has two texture pixels for each
// pixel of the screen. Sprites that need the same detail therefore share pages: within a factor of two of each other,
// so that no page's fine sprites are held whole for the sake of a coarse one beside them.
const classOf = (sprite) => Math.floor(Math.log2(neededDensity(sprite)) + 1e-6);
// As the engine measures it: the lesser of the two directions.
const densityOf = (sprite) => Math.min(sprite.pixels.width / sprite.width, sprite.pixels.height / sprite.height);
// A sprite that the screen shows larger than its size (`reach` times, at most) needs that much more.
const neededDensity = (sprite) => densityOf(sprite) / (sprite.reach ?? 1);
// A class smaller than this stays with a neighbour: a page of its own would cost a draw call and buy little.
const LEAST_CLASS_AREA = 512 * 512;
const LEAST_CLASS_SHARE = 0.25;

/**
 * Parts the sprites of one set by the detail that they need, coarsest first. A class too small to be worth a page of
 * its own joins the next coarser one, or the finer one if none is coarser; so does one with a sprite shown larger than
 * its size that its page-mates would let be held coarser than it is shown. Either way no sprite is held coarser than
 * the screen shows it.
 */
function densityClasses(members) {
  const area = (sprites) => sprites.reduce((sum, sprite) => sum + sprite.pixels.width * sprite.pixels.height, 0);
  const byClass = new Map();
  for (const sprite of members) {
    const key = classOf(sprite);
    if (!byClass.has(key)) byClass.set(key, []);
    byClass.get(key).push(sprite);
  }
  const classes = [...byClass.entries()].sort(([a], [b]) => a - b).map(([, sprites]) => sprites);
  const whole = area(members);
  const isLarge = (sprites) => area(sprites) >= Math.max(LEAST_CLASS_AREA, LEAST_CLASS_SHARE * whole);
  const bearsItsPage = (sprites) => {
    const coarsest = Math.min(...sprites.map(densityOf));
    return sprites.every((sprite) => neededDensity(sprite) >= coarsest);
  };
  for (let n = classes.length - 1; n >= 0 && classes.length > 1; n--) {
    // The coarsest class has none coarser to lean on: its page is held as its coarsest sprite has it, as before.
    if (isLarge(classes[n]) && (n === 0 || bearsItsPage(classes[n]))) continue;
    classes[n > 0 ? n - 1 : 1].push(...classes[n]);
    classes.splice(n, 1);
  }
  // Still tallest first, as the shelves want them.
  return classes.map((sprites) => members.filter((sprite) => sprites.includes(sprite)));
}

/**
 * Gives every sprite its `page`, `x` and `y`; returns the pages' sizes. Sprites with the same `pages` share pages, and
 * no page holds two of them: what one screen draws together is held without what other screens draw. A sprite marked
 * `alone`, a large picture that is drawn by itself, has a page of its own, so that it is held only while it is shown.
 * Each set is parted by the detail its sprites need, and each part is packed on as few pages as it can, at the width
 * that leaves the least room unused.
 */
function pack(sprites) {
  const groups = new Map();
  const tallestFirst = [...sprites].sort((a, b) => b.pixels.height - a.pixels.height || b.pixels.width - a.pixels.width);
  for (const sprite of tallestFirst) {
    if (Math.max(sprite.pixels.width, sprite.pixels.height) + GUTTER > PAGE_SIZE) {
      throw new Error(`${sprite.name} is larger than a page`);
    }
    const group = sprite.alone ? Symbol(sprite.name) : (sprite.pages ?? '');
    if (!groups.has(group)) groups.set(group, []);
    groups.get(group).push(sprite);
  }
  const pages = [];
  for (const members of [...groups.values()].flatMap(densityClasses)) {
    const narrowest = Math.max(...members.map((sprite) => sprite.pixels.width)) + GUTTER;
    let best = shelves(members, PAGE_SIZE);
    for (let width = Math.ceil(narrowest / 64) * 64; width < PAGE_SIZE; width += 64) {
      const tried = shelves(members, width);
      const fewer = tried.sizes.length - best.sizes.length;
      if (fewer < 0 || (fewer === 0 && tried.area < best.area)) best = tried;
    }
    for (const [sprite, place] of best.places) Object.assign(sprite, place, { page: pages.length + place.page });
    pages.push(...best.sizes);
  }
  return pages;
}

async function writePage(file, size, sprites) {
  const pixels = Buffer.alloc(size.width * size.height * 4);
  for (const sprite of sprites) {
    // The outermost pixels are repeated into the gutter, so that sprites laid side by side show no seam.
    const skirt = { top: 1, bottom: 1, left: 1, right: 1, extendWith: 'copy' };
    const source = await sharp(sprite.png).ensureAlpha().extend(skirt).raw().toBuffer();
    const stride = (sprite.pixels.width + 2) * 4;
    for (let row = 0; row < sprite.pixels.height + 2; row++) {
      source.copy(pixels, ((sprite.y - 1 + row) * size.width + sprite.x - 1) * 4, row * stride, (row + 1) * stride);
    }
  }
  await sharp(pixels, { raw: { ...size, channels: 4 } }).png({ compressionLevel: 2 }).toFile(file);
}

const indexEntry = (sprite) => ({
  name: sprite.name,
  page: sprite.page,
  pixels: [sprite.x, sprite.y, sprite.pixels.width, sprite.pixels.height],
  size: [sprite.width, sprite.height],
  ...(sprite.border && { border: sprite.border }),
  ...(sprite.pivot && { pivot: sprite.pivot }),
});

async function bakeAtlas(source, folder, sheets) {
  const name = path.basename(source, '.mjs');
  const { sprites: drawings, prefix = '', density = 1, reach } = await defaultExportOf(source);
  const sprites = [];
  for (const [key, drawing] of Object.entries(drawings)) {
    const sprite = { density, ...(reach && { reach }), ...drawing, name: prefix + key };
    sprites.push({ ...sprite, pixels: pixelSize(sprite), document: await blaming(key, () => documentOf(sprite)) });
  }
  const pages = pack(sprites);
  const index = JSON.stringify({ pages: pages.map((_, n) => `${name}_${n}.png`), sprites: sprites.map(indexEntry) });
  const stamp = path.join(folder, `${name}.stamp`);
  const key = digest(index + JSON.stringify(pages) + sprites.map((sprite) => sprite.document).join());
  if (!sheets && (await isCurrent(stamp, key))) return;

  await inParallel(sprites, async (sprite) => (sprite.png = await blaming(sprite.name, () => render(sprite))));
  await Promise.all(pages.map((size, n) =>
    writePage(path.join(folder, `${name}_${n}.png`), size, sprites.filter((sprite) => sprite.page === n))));
  await writeFile(path.join(folder, `${name}.json`), index);
  await markCurrent(stamp, key);
  if (sheets) await drawSheets(name, sprites, sheets);
}

/** Lists the baked atlases for the engine, which finds a sprite by its name alone: so no name may come twice. */
async function writeCatalogue(folder, names) {
  const owners = new Map();
  for (const name of names) {
    for (const sprite of JSON.parse(await readFile(path.join(folder, `${name}.json`))).sprites) {
      if (owners.has(sprite.name)) {
        throw new Error(`art/atlases/${name}.mjs: ${sprite.name} is also in ${owners.get(sprite.name)}.mjs`);
      }
      owners.set(sprite.name, name);
    }
  }
  await writeFile(path.join(folder, '..', 'atlases.json'), JSON.stringify(names));
}

export async function bakeAtlases(sources, out, { sheets, partial }) {
  const folder = path.join(out, 'atlases');
  await mkdir(folder, { recursive: true });
  for (const source of sources) await blaming(source, () => bakeAtlas(source, folder, sheets));
  if (partial) return;
  const names = sources.map((source) => path.basename(source, '.mjs'));
  for (const file of await readdir(folder)) {
    if (!names.includes(file.replace(/(_\d+\.png|\.json|\.stamp)$/, ''))) await rm(path.join(folder, file));
  }
  await writeCatalogue(folder, names);
}
