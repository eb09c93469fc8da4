#pragma once

#include <string>

/// Writes a copy of a picture file at another size, or at its own when a side is 0. The destination's extension, in
/// any letter case, picks the format: bmp, png, ico, jpg or jpeg, tiff, gif, webp, wmp (JPEG XR), dbs (DirectDraw
/// surface), adns (digital negative) and heif; raw is known but fails, as no picture can be made into a camera's own
/// record. A failure leaves the destination as it was.
bool saveImageWithWic(const std::string& source, const std::string& destination, unsigned width, unsigned height);
