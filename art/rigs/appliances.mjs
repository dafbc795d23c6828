// An appliance at work: its icon rocks on its feet while steam rises from it. A skin is named after the item's level.
const LENGTH = 1.2;
const FEET = -64;

/** Where each puff of steam starts, and how far through its rise it is when the loop begins. */
const puffs = [{ x: -26, phase: 0 }, { x: 4, phase: 2 / 6 }, { x: 28, phase: 4 / 6 }];

/** A track that runs through `valueAt` (0 to 1) once a loop, starting `phase` of the way along. */
function cycle(target, property, phase, valueAt) {
  const STEPS = 24;
  const keys = Array.from({ length: STEPS + 1 }, (_, n) => {
    const step = (n + Math.round(phase * STEPS)) % STEPS;
    return [+((n * LENGTH) / STEPS).toFixed(3), +valueAt(step / (STEPS - 1)).toFixed(3)];
  });
  return { target, property, ease: 'linear', keys };
}

const beats = (...values) => values.map((value, n) => [(n * LENGTH) / (values.length - 1), value]);

const cooking = {
  length: LENGTH,
  tracks: [
    { target: 'body', property: 'rotation', keys: beats(0, 2.5, 0, -2.5, 0, 2.5, 0, -2.5, 0) },
    { target: 'body', property: 'scaleY', keys: beats(0.96, 1.04, 0.96, 1.04, 0.96) },
    { target: 'body', property: 'scaleX', keys: beats(1.03, 0.98, 1.03, 0.98, 1.03) },
    ...puffs.flatMap(({ phase }, n) => [
      cycle(`puff${n}`, 'y', phase, (t) => 46 * t),
      cycle(`puff${n}`, 'scale', phase, (t) => 0.45 + 0.65 * t),
      cycle(`steam${n}`, 'alpha', phase, (t) => Math.sin(Math.PI * t)),
    ]),
  ],
};

function appliance(chain, levels) {
  const icon = (level) => `icon_${chain}_8_${level}`;
  return {
    bones: [{ name: 'body', y: FEET }, ...puffs.map(({ x }, n) => ({ name: `puff${n}`, x, y: 36 }))],
    slots: [
      { name: 'icon', bone: 'body', sprite: icon(levels[0]), y: -FEET },
      ...puffs.map((_, n) => ({ name: `steam${n}`, bone: `puff${n}`, sprite: 'appliance_steam' })),
    ],
    skins: Object.fromEntries(levels.map((level) => [level, { icon: icon(level) }])),
    animations: { lvl1: cooking },
  };
}

export default {
  appliance_8: appliance(8, [4, 5, 6]),
  appliance_22: appliance(22, [4, 5]),
  appliance_25: appliance(25, [4, 5]),
};
