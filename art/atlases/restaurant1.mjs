// Every look of the café's furniture.
import { furnish } from '../rooms/restaurant.mjs';
import { cafe } from '../rooms/cafe/plan.mjs';
import { CLOSEST_VIEW } from './scenery/camera.mjs';

export default { sprites: furnish(cafe).sprites, reach: CLOSEST_VIEW };
