#pragma once

#include <QImage>

// Floyd-Steinberg error diffusion to the 16 colours of the logo file: each
// pixel takes the nearest table colour, and what that misses of the pixel
// is passed on to the neighbours not yet done (7/16 right, 3/16 below left,
// 5/16 below, 1/16 below right). A photo keeps its shades as a fine pattern
// of table colours instead of falling into flat areas. The result holds
// table colours only, so the file writer's nearest-colour step keeps it.
QImage FehlerStreuen(const QImage &bild);
