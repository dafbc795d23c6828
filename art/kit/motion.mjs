// The words that rigs' animations are written in.

export const track = (target, property, keys, ease) => ({ target, property, keys, ease });

/** A track through `values`, spread evenly over `length` seconds. */
export const through = (target, property, length, values) =>
  track(target, property, values.map((value, n) => [+((length * n) / (values.length - 1)).toFixed(3), value]));

/** A track that goes from `from` to `to` and back, `count` times. */
export const swing = (target, property, length, from, to, count = 1) =>
  through(target, property, length, Array.from({ length: 2 * count + 1 }, (_, n) => (n % 2 ? to : from)));

export const hold = (target, property, value) => track(target, property, [[0, value]], 'step');

export const animation = (length, ...tracks) => ({ length, tracks: tracks.flat(Infinity).filter(Boolean) });
