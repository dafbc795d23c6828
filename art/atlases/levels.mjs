// The piece of furniture that each level renovates, for the level panel.
import { levelPictures } from '../rooms/restaurant.mjs';
import { bistro } from '../rooms/bistro/plan.mjs';
import { cafe } from '../rooms/cafe/plan.mjs';

export default { sprites: { ...levelPictures(cafe), ...levelPictures(bistro) } };
