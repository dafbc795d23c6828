// The piece of furniture that each level renovates, for the level panel. The panel shows one at a time, so each is a
// texture of its own.
import { levelPictures } from '../rooms/restaurant.mjs';
import { bistro } from '../rooms/bistro/plan.mjs';
import { cafe } from '../rooms/cafe/plan.mjs';

const alone = (pictures) => Object.fromEntries(Object.entries(pictures).map(([name, picture]) => [name, { ...picture, alone: true }]));

export default { sprites: alone({ ...levelPictures(cafe), ...levelPictures(bistro) }) };
