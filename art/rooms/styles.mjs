// The four looks of each restaurant: shabby, then three styles. Every piece takes its materials from one of these.
//
// `main` and `second` are the leading colours, `pale` the light one; `cladding` covers counters, `cloth` is the
// fabric, `worktop` the working surface; `radius` rounds the furniture; `crest` is the outline of backrests and signs.
import {
  bamboo,
  bands,
  belted,
  boards,
  checks,
  dots,
  fan,
  gingham,
  lattice,
  layered,
  marble,
  outlines,
  panels,
  plain,
  planks,
  scales,
  stripes,
  waves,
  wear,
  weave,
  zigzag,
} from './surfaces.mjs';

const shabby = {
  skin: 0,
  shabby: true,
  main: '#B5847A',
  second: '#8FAA9E',
  pale: '#DDD3BF',
  wood: '#9A7350',
  metal: '#8E8880',
  cladding: layered(boards('#99714E', 26), wear),
  cloth: layered(plain('#A9A0AE'), wear),
  upholstery: wear,
  worktop: layered(plain('#BE9C72'), wear),
  radius: 2,
  crest: outlines.square,
};

const country = {
  skin: 1,
  main: '#F4796B',
  second: '#6FCDB8',
  pale: '#FFF7E6',
  wood: '#DDA05C',
  metal: '#D98A54',
  cladding: stripes('#FFF7E6', '#F4796B', 19),
  cloth: gingham('#F0584C'),
  upholstery: dots('#F4796B', '#FFE9DC'),
  worktop: planks('#EDBB7A', 22, 170),
  radius: 7,
  crest: outlines.square,
};

const diner = {
  skin: 2,
  main: '#E8404F',
  second: '#38BFD6',
  pale: '#FFFDF8',
  wood: '#C9D5E0',
  metal: '#C9D5E0',
  cladding: belted('#38BFD6', checks('#FFFDF8', '#3C4058', 12), 24),
  cloth: dots('#E8404F', '#FFFFFF', 18),
  upholstery: stripes('#E8404F', '#FFF4EC', 22),
  worktop: dots('#FFF3D2', '#FFD36B', 16),
  radius: 26,
  crest: outlines.pill,
};

const salon = {
  skin: 3,
  main: '#3F5FA8',
  second: '#F5B3C2',
  pale: '#FFF9F2',
  wood: '#7B4B36',
  metal: '#F2C14E',
  cladding: panels('#3F5FA8', '#F2C14E'),
  cloth: lattice('#F5B3C2', '#FFF6EE', 20),
  upholstery: lattice('#4468B8', '#9DB4EA', 24),
  worktop: marble(),
  radius: 10,
  crest: outlines.camel,
};

const harbour = {
  skin: 1,
  main: '#2F6FBF',
  second: '#F0564A',
  pale: '#FFFCF4',
  wood: '#D9A96C',
  metal: '#E7B84C',
  cladding: bands('#FFFCF4', '#2F6FBF', 13),
  cloth: stripes('#FFFCF4', '#2F6FBF', 11),
  upholstery: stripes('#FFFCF4', '#2F6FBF', 15),
  worktop: planks('#E3B87E', 20, 160),
  radius: 7,
  crest: outlines.square,
};

const island = {
  skin: 2,
  main: '#FF8A3C',
  second: '#3DB56E',
  pale: '#FFF0C8',
  wood: '#A5673A',
  metal: '#E2B85E',
  cladding: bamboo('#E2B85E'),
  cloth: zigzag(['#FF8A3C', '#FFE08A', '#22B0A4'], 12),
  upholstery: weave('#E2B06A'),
  worktop: planks('#B97843', 26, 200),
  radius: 12,
  crest: outlines.arch,
};

const lagoon = {
  skin: 3,
  main: '#F78FB3',
  second: '#56D2D4',
  pale: '#FFF9FB',
  wood: '#F4ECF6',
  metal: '#F3CB6B',
  cladding: scales('#56D2D4', '#B9A6F2'),
  cloth: waves('#C9F3F0', '#56D2D4', 16),
  upholstery: layered(plain('#F9A3C1'), fan('#FFE3EE')),
  worktop: marble('#FFF1F5'),
  radius: 28,
  crest: outlines.shell,
};

export const cafeStyles = [shabby, country, diner, salon];
export const bistroStyles = [
  { ...shabby, main: '#8299AE', cladding: layered(planks('#7F9AA6', 22, 130), wear) },
  harbour,
  island,
  lagoon,
];

/** One of four choices, by the style's skin. */
export const bySkin = (style, ...choices) => choices[style.skin];
