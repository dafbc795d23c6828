// What only the pop-ups of the timed offers show.
import { inPopups } from './offers/pictures.mjs';

export default { sprites: inPopups };
