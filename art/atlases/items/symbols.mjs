// Currencies and the signs that stand in an item cell where there is no item to show.
import { circle, emoji, linear, rect, stroke } from '../../kit/svg.mjs';

const questionMark = (colour) => [
  stroke('M59 62 C59 34 103 34 103 61 C103 79 80 77 80 95', colour, 16),
  circle(80, 119, 9.5, colour),
];

const tile = (top, bottom, edge) => [
  rect(20, 22, 120, 122, 32, edge), rect(20, 16, 120, 121, 32, linear([top, bottom])),
];

export default {
  Coin: emoji('🪙', 80, 78, 150),
  Gem: emoji('💎', 80, 72, 152),
  Energy: emoji('⚡', 80, 78, 150),
  Exp: emoji('⭐', 80, 78, 150),
  QuestionMask: [tile('#F3DDB2', '#E4C48C', '#CBA56A'), questionMark('#FFFBF0')],
  LockCollectionMask: [tile('#E6D8C0', '#CDB99A', '#B29C7A'), emoji('🔒', 80, 76, 92)],
  Reward_UnCollect_Collection: [emoji('🎁', 78, 84, 128), emoji('✨', 126, 36, 54)],
  LuckyGift: [emoji('🎁', 74, 74, 132), emoji('🍀', 118, 114, 68)],
  inventory_iap: [emoji('🧺', 74, 76, 134), emoji('💎', 118, 112, 68)],
  Task: emoji('📋', 80, 78, 138),
  Shop: emoji('🛒', 80, 78, 136),
};
