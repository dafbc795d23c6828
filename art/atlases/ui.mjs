// Everything that the widget kit is built from. It stays on one page, because every screen draws from it.
import controls from './ui/controls.mjs';
import frames from './ui/frames.mjs';
import glyphs from './ui/glyphs.mjs';

export default { sprites: { ...frames, ...controls, ...glyphs } };
