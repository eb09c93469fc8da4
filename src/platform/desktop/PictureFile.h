#pragma once

#include <string>

/// Writes a copy of a picture file at another size, or at its own when a side is 0. The destination's extension, in
/// any letter case, picks the format: bmp, png, ico, jpg or jpeg, tiff, gif, webp, dbs (DirectDraw surface) and adns
/// (digital negative) are written; wmp, heif and raw are known but fail, as nothing here encodes them. A failure
/// leaves the destination as it was.
bool saveImageWithWic(const std::string& source, const std::string& destination, unsigned width, unsigned height);
