#pragma once

#include <QImage>

// Error diffusion to the 16 colours of the logo file, for photos. First
// Floyd-Steinberg: each pixel takes the nearest table colour, and what that
// misses of the pixel is passed on to the neighbours not yet done (7/16
// right, 3/16 below left, 5/16 below, 1/16 below right). Then each pixel in
// turn takes the table colour that brings the picture as an eye sees it
// (blurred a little, a Gaussian of 0.8 pixels) closest to the original, as
// long as any change still does: diffusion alone leaves flat areas and
// streaks where the table has no colour near the picture's, and on photos
// the refined result is about a quarter closer. A photo keeps its shades as
// a fine pattern of table colours; a picture of table colours stays as it
// is. The result holds table colours only, so the file writer's
// nearest-colour step keeps it.
QImage FehlerStreuen(const QImage &bild);
