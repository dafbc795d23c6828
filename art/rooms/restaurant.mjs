// Turns the plan of a restaurant into its sprites, its button pictures and its part of the world's layout.
//
// A plan is `{ id, origin, styles, centre, cameraBounds, chefStart, walkable, scenery, furniture }`, in the room's own
// coordinates. A piece of furniture is `{ id, bubble, stand, blocks, look, icon }`: `look(style)` lists its parts, and
// `icon(style)` draws it for a button where its first part would not do.
import { at, dropShadow, group, sprite } from '../kit/svg.mjs';
import { merged, mirrored, project, range } from '../kit/iso.mjs';

export const LAYER = {
  sand: -2,
  sea: -1,
  ground: 0,
  paving: 1,
  kerb: 2,
  backdrop: 3,
  floor: 4,
  rug: 5,
  shadow: 6,
  wall: 7,
  wallShade: 8,
  onWall: 9,
  standing: 10,
  hanging: 11,
};

/**
 * One part of a look: `figure` with its origin at (x, y). Options: `layer`; `flip`, which turns it to the other wall;
 * `density`; and `slices`, for something long, centred on its origin, that the chef walks around.
 */
export const put = (figure, x, y, options = {}) => ({ figure, x, y, layer: LAYER.standing, ...options });

/** The same figure on several spots. */
export const each = (figure, spots, options) => spots.map(([x, y]) => put(figure, x, y, options));

export const onRightWall = { layer: LAYER.onWall };
export const onLeftWall = { layer: LAYER.onWall, flip: true };

/** Lights along both walls, and a tree and a snowman on the given spots. */
export const christmasDecorations = ({ tree, snowman }) =>
  [
    { sprite: 'scenery_wall_lights', spot: [0, 0], layer: LAYER.hanging },
    { sprite: 'scenery_wall_lights', spot: [0, 0], layer: LAYER.hanging, flip: true },
    { sprite: 'scenery_christmas_tree', spot: tree, layer: LAYER.standing },
    { sprite: 'scenery_snowman', spot: snowman, layer: LAYER.standing },
  ].map((item) => ({ ...item, christmasOnly: true }));

export const area = (x, y, width, depth) => [
  [x, y],
  [x + width, y],
  [x + width, y + depth],
  [x, y + depth],
];
export const around = (x, y, radius) =>
  range(8, (n) => [x + radius * Math.cos((n * Math.PI) / 4), y + radius * Math.sin((n * Math.PI) / 4)]);

/** The world position (y up) of a point of the room whose back corner stands at `origin`. */
export function inWorld(origin, [x, y, z]) {
  const [right, down] = project(x, y, z);
  return [Math.round(origin[0] + right), Math.round(origin[1] - down)];
}

function crop(svg, bounds, [footX, footY], density) {
  const [left, top] = bounds.map(Math.floor);
  const [width, height] = [Math.ceil(bounds[2]) - left, Math.ceil(bounds[3]) - top];
  return sprite(width, height, at(-left, -top, {}, svg), { pivot: [footX - left, footY - top], ...(density && { density }) });
}

/** A figure as a sprite whose pivot is the figure's origin. */
export function spriteOf(figure, density) {
  const { svg, bounds } = merged(figure);
  return crop(svg, bounds, [0, 0], density);
}

const SLICE_OVERLAP = 2; // Hides the joints when the camera zooms.

/** Upright strips of a figure that runs along x, each with its own foot on the figure's centre line. */
function slicesOf(figure, count) {
  const {
    svg,
    bounds: [left, top, right, bottom],
  } = merged(figure);
  const step = (right - left) / count;
  return range(count, (n) => {
    const from = left + n * step;
    const footX = Math.round(from + step / 2);
    const foot = [footX, Math.round(footX * Math.tan(Math.PI / 6))];
    return { foot, sprite: crop(svg, [from - SLICE_OVERLAP, top, from + step + SLICE_OVERLAP, bottom], foot) };
  });
}

/**
 * Places the parts of one look, and adds their sprites to `sprites`, on the atlas pages named `pages`. Parts with the
 * same figure share a sprite.
 */
function placeLook(name, parts, origin, sprites, pages) {
  const cuts = new Map();
  let count = 0;
  const register = (cut) => {
    const key = count ? `${name}_${String.fromCharCode(97 + count)}` : name;
    count++;
    sprites[key] = { ...cut.sprite, pages };
    return { key, foot: cut.foot };
  };
  return parts.filter(Boolean).flatMap(({ figure, x, y, layer, flip, density, slices }) => {
    if (!cuts.has(figure)) {
      const pieces = slices ? slicesOf(figure, slices) : [{ foot: [0, 0], sprite: spriteOf(figure, density) }];
      cuts.set(figure, pieces.map(register));
    }
    const [worldX, worldY] = inWorld(origin, [x, y]);
    return cuts
      .get(figure)
      .map(({ key, foot }) => ({
        sprite: key,
        x: worldX + (flip ? -foot[0] : foot[0]),
        y: worldY - foot[1],
        ...(flip && { flip }),
        layer,
      }));
  });
}

function iconOf(piece, style, size) {
  const firstPart = () =>
    piece
      .look(style)
      .slice(0, 1)
      .map(({ figure, flip }) => (flip ? mirrored(figure) : figure));
  const {
    svg,
    bounds: [left, top, right, bottom],
  } = merged(piece.icon ? piece.icon(style) : firstPart());
  const scale = (size * 0.94) / Math.max(right - left, bottom - top);
  const fitted = at((size - (left + right) * scale) / 2, (size - (top + bottom) * scale) / 2, { scale }, svg);
  return sprite(size, size, group({ filter: dropShadow(2, 1.5) }, fitted));
}

export const skinButtons = (plan) =>
  Object.fromEntries(
    plan.furniture.flatMap((piece) =>
      plan.styles.slice(1).map((style) => [`${plan.id}_${piece.id}_${style.skin}`, iconOf(piece, style, 180)]),
    ),
  );

export const levelPictures = (plan) =>
  Object.fromEntries(plan.furniture.map((piece) => [`level_${piece.id}`, iconOf(piece, plan.styles[1], 240)]));

/** `{ sprites, layout }` of a restaurant. */
export function furnish(plan) {
  const sprites = {};
  const place = (point) => inWorld(plan.origin, point);
  const furniture = plan.furniture.map(({ id, bubble, stand, blocks = [], look }) => {
    const [x, y] = place(bubble.slice(0, 2));
    // Each skin's looks have pages of their own: a room shows the shabby looks and the skins that the player chose, and
    // holds none of the others.
    const looks = plan.styles.map((style) =>
      placeLook(`${plan.id}_${id}_${style.skin}`, look(style), plan.origin, sprites, `skin_${style.skin}`));
    return { id, x, y, bubble: place(bubble), stand: place(stand), blocks: blocks.map((block) => block.map(place)), looks };
  });
  const scenery = plan.scenery.map(({ spot, ...item }) => {
    const [x, y] = place(spot);
    return { ...item, x, y };
  });
  const { id, centre, cameraBounds, chefStart, walkable } = plan;
  return {
    sprites,
    layout: {
      id,
      centre: place(centre),
      cameraBounds,
      chefStart: place(chefStart),
      walkable: walkable.map((outline) => outline.map(place)),
      scenery,
      furniture,
    },
  };
}
