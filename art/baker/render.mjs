// Turns one sprite's drawing into pixels.
import path from 'node:path';
import { access } from 'node:fs/promises';
import sharp from 'sharp';
import { cached, packageFolder } from './files.mjs';

const pictureFolder = path.join(packageFolder('@lobehub/fluent-emoji-3d'), 'assets');
const pictures = new Map();

async function loadPicture(codes) {
  const [first, ...rest] = codes.split('-');
  for (const name of [codes, [first, 'fe0f', ...rest].join('-'), `${codes}-fe0f`, codes.replaceAll('-fe0f', '')]) {
    const file = path.join(pictureFolder, `${name}.webp`);
    if (await access(file).then(() => true, () => false)) {
      // The SVG renderer reads no WebP.
      const png = await sharp(file).png({ compressionLevel: 1 }).toBuffer();
      return `data:image/png;base64,${png.toString('base64')}`;
    }
  }
  throw new Error(`the picture set has no ${String.fromCodePoint(...codes.split('-').map((c) => parseInt(c, 16)))}`);
}

async function embedPictures(svg) {
  const reference = /emoji:([0-9a-f-]+)/g;
  const embedded = new Map();
  for (const [, codes] of svg.matchAll(reference)) {
    if (!pictures.has(codes)) pictures.set(codes, loadPicture(codes));
    embedded.set(codes, await pictures.get(codes));
  }
  return svg.replace(reference, (_, codes) => embedded.get(codes));
}

export const pixelSize = ({ width, height, density }) => ({
  width: Math.ceil(width * density),
  height: Math.ceil(height * density),
});

export function documentOf(sprite) {
  if (!(sprite.width > 0 && sprite.height > 0) || typeof sprite.body !== 'string') {
    throw new Error('a sprite needs a width, a height and a drawing');
  }
  const hole = sprite.body.match(/.{0,40}(NaN|undefined|\[object Object\]).{0,20}/);
  if (hole) throw new Error(`the drawing has a hole near "${hole[0]}"`);
  const { width, height } = pixelSize(sprite);
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" preserveAspectRatio="none" ` +
    `viewBox="0 0 ${sprite.width} ${sprite.height}">${sprite.body}</svg>`;
}

/** The sprite as a PNG. */
export function render(sprite) {
  const document = documentOf(sprite);
  return cached(document, async () =>
    sharp(Buffer.from(await embedPictures(document)), { unlimited: true }).png({ compressionLevel: 2 }).toBuffer());
}
