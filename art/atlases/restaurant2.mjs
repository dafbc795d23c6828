// Every look of the bistro's furniture.
import { furnish } from '../rooms/restaurant.mjs';
import { bistro } from '../rooms/bistro/plan.mjs';
import { CLOSEST_VIEW } from './scenery/camera.mjs';

export default { sprites: furnish(bistro).sprites, reach: CLOSEST_VIEW };
