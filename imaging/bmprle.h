#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quendrel::imaging {

enum class RleExpansion { NotRle, Expanded, Truncated, Malformed };

// Qt's BMP reader leaves every pixel that a run-length stream does not paint
// uninitialised (rows after an early end, pixels jumped over by a delta, a stream cut
// short). An RLE4 / RLE8 bitmap is therefore expanded here into an uncompressed 8-bit
// BMP, unpainted pixels taking palette entry 0, and Qt reads that instead. A stream
// that ends before its end-of-bitmap marker with rows still to paint is Truncated.
RleExpansion expandRleBitmap(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& out);

} // namespace quendrel::imaging
