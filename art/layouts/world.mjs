// The world of the restaurant scene. README.md describes the record.
import { landscape } from '../rooms/landscape.mjs';
import { furnish } from '../rooms/restaurant.mjs';
import { GRASS, SNOW } from '../rooms/scenery.mjs';
import { bistro } from '../rooms/bistro/plan.mjs';
import { cafe } from '../rooms/cafe/plan.mjs';

export default {
  world: {
    groundColour: GRASS,
    christmasGroundColour: SNOW,
    scenery: landscape(),
    restaurants: [cafe, bistro].map((plan) => furnish(plan).layout),
  },
};
