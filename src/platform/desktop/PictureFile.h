#pragma once

#include <string>

/// Writes a copy of a picture file at another size, or at its own when a side is 0. The destination's extension
/// picks the format: jpg, jpeg, png, bmp, ico or tiff, in any letter case. A failure leaves the destination as it was.
bool saveImageWithWic(const std::string& source, const std::string& destination, unsigned width, unsigned height);
