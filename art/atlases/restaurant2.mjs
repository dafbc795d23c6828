// Every look of the bistro's furniture.
import { furnish } from '../rooms/restaurant.mjs';
import { bistro } from '../rooms/bistro/plan.mjs';

export default { sprites: furnish(bistro).sprites };
