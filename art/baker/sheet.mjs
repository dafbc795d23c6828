// Contact sheets: every sprite of an atlas with its name, to look them over side by side.
import { mkdir } from 'node:fs/promises';
import path from 'node:path';
import sharp from 'sharp';

const WIDTH = 1600;
const HEIGHT = 1200;
const CAPTION = 18;

export async function drawSheets(name, sprites, folder) {
  await mkdir(folder, { recursive: true });
  const sides = sprites.map((sprite) => Math.max(sprite.width, sprite.height)).sort((a, b) => a - b);
  const cell = sides[sides.length >> 1] > 220 ? 200 : 128;
  const columns = Math.floor(WIDTH / cell);
  const perSheet = columns * Math.floor(HEIGHT / (cell + CAPTION));
  for (let first = 0; first < sprites.length; first += perSheet) {
    const shown = sprites.slice(first, first + perSheet);
    const cells = shown.map((sprite, n) => {
      const x = (n % columns) * cell;
      const y = Math.floor(n / columns) * (cell + CAPTION);
      return `<image x="${x + 4}" y="${y + 4}" width="${cell - 8}" height="${cell - 8}" ` +
        `href="data:image/png;base64,${sprite.png.toString('base64')}"/>` +
        `<text x="${x + cell / 2}" y="${y + cell + 10}" font-size="12" font-family="sans-serif" ` +
        `text-anchor="middle">${sprite.name.split('/').pop()}</text>`;
    });
    const height = Math.ceil(shown.length / columns) * (cell + CAPTION);
    const sheet = `<svg xmlns="http://www.w3.org/2000/svg" width="${WIDTH}" height="${height}">` +
      `<rect width="100%" height="100%" fill="#E9D5AE"/>${cells.join('')}</svg>`;
    await sharp(Buffer.from(sheet), { unlimited: true }).toFile(path.join(folder, `${name}_${first / perSheet}.png`));
  }
}
