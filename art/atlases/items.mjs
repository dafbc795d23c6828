import { dropShadow, group, sprite } from '../kit/svg.mjs';
import symbols from './items/symbols.mjs';

const icon = (drawing) => sprite(160, 160, group({ filter: dropShadow(4, 2.5, 0.32) }, drawing));

export default {
  sprites: Object.fromEntries(Object.entries(symbols).map(([name, drawing]) => [`icon_${name}`, icon(drawing)])),
};
