#pragma once

struct Pix;

/// The page's ink as a binary image (1 = ink): darker than mid-grey, as
/// print on a scan is. A new image the caller destroys; null on failure.
Pix *InkOf(Pix *page);

/// How text runs on a page, judged from the shapes on it alone (no
/// recognition): true when its lines run across the image, as on a page that
/// lies upright or upside down; false when they run up or down, as on a page
/// turned by a quarter. Characters of one line stand closer to each other
/// than to the lines above and below, so the side on which each character's
/// nearest neighbour lies tells the direction.
bool TextRunsAcross(Pix *pix, int resolution);

/// The image turned so that a page with this rotation code stands upright
/// (codes as in the engine interface: 1 turns a quarter counter-clockwise,
/// 2 a quarter clockwise, 3 half round). A new image the caller destroys.
Pix *TurnedByCode(Pix *pix, int rotationCode);
