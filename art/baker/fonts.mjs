// Gathers the installed fonts under the names that the engine asks for.
import { copyFile, mkdir } from 'node:fs/promises';
import path from 'node:path';
import { blaming, packageFolder } from './files.mjs';

const nunito = packageFolder('@expo-google-fonts/nunito');
const FONTS = {
  'bold.ttf': path.join(nunito, '800ExtraBold/Nunito_800ExtraBold.ttf'),
  'black.ttf': path.join(nunito, '900Black/Nunito_900Black.ttf'),
  'fallback.ttc': '/usr/share/fonts/truetype/wqy/wqy-microhei.ttc',
};

export async function bakeFonts(out) {
  await mkdir(path.join(out, 'fonts'), { recursive: true });
  for (const [name, source] of Object.entries(FONTS)) {
    await blaming(source, () => copyFile(source, path.join(out, 'fonts', name)));
  }
}
