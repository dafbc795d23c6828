// The land around the restaurants, in summer and at Christmas.
import { scenerySprites } from '../rooms/scenery.mjs';

export default { sprites: scenerySprites() };
