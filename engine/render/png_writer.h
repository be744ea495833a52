// PNG output for screenshots (stb_image_write), independent of any graphics backend.
#pragma once

#include <cstdint>
#include <string>

namespace legion {

// Writes `width` × `height` RGBA pixels, rows from the TOP of the image first. Returns an empty
// string on success, else a message naming the file. The alpha channel is written as is.
std::string WritePng(const std::string& path, int width, int height, const std::uint8_t* rgba);

}  // namespace legion
