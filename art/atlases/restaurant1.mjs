// Every look of the café's furniture.
import { furnish } from '../rooms/restaurant.mjs';
import { cafe } from '../rooms/cafe/plan.mjs';

export default { sprites: furnish(cafe).sprites };
