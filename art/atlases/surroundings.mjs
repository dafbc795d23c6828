// The land around the restaurants, in summer and at Christmas.
import { scenerySprites } from '../rooms/scenery.mjs';
import { CLOSEST_VIEW } from './scenery/camera.mjs';

export default { sprites: scenerySprites(), reach: CLOSEST_VIEW };
