#pragma once

#include <QImage>

// Error diffusion to the 16 colours of the logo file, for photos, judged as
// a screen shows the logo: the light of neighbouring pixels mixes (linear
// light, not the coded sRGB numbers) and an eye weighs the mixed colour
// (CIELAB with CIEDE2000's allowances). First Floyd-Steinberg on the coded
// values, which uses no colour far from the picture's; then each pixel in
// turn takes the table colour that brings the picture, blurred as the light
// mixes, closest to the original as the eye weighs it, keeping each area's
// luminance and, in part, its coded shade, with a little weight on each
// pixel's own colour and on fine grain, so that pale areas keep their hue
// without strong specks. A photo keeps its shades as a fine pattern of table
// colours; a picture of table colours stays as it is. The result holds table
// colours only, so the file writer's nearest-colour step keeps it.
QImage FehlerStreuen(const QImage &bild);
