// The offers' buttons stand beside the board, so their pictures have a small page of their own.
import { onButtons } from './offers/pictures.mjs';

export default { sprites: onButtons };
