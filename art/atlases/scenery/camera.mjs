// How near the restaurant's camera comes: a player may pinch its view of eleven world units down to half of that,
// where the world is shown 1.82 times as large as it is drawn. All that the camera shows is held fine enough for it.
export const CLOSEST_VIEW = 10 / (11 * 0.5);
