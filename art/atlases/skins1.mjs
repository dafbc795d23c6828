// The pictures on the café's skin buttons.
import { skinButtons } from '../rooms/restaurant.mjs';
import { cafe } from '../rooms/cafe/plan.mjs';

export default { prefix: 'SkinsAvatar1.spriteatlas/', sprites: skinButtons(cafe) };
