// The pictures on the bistro's skin buttons.
import { skinButtons } from '../rooms/restaurant.mjs';
import { bistro } from '../rooms/bistro/plan.mjs';

export default { prefix: 'SkinsAvatar2.spriteatlas/', sprites: skinButtons(bistro) };
