// Reads a PNG the program or the renderer wrote, as 8-bit RGBA rows from the top, for tests that
// check pixels. One test program includes this from one source file (the decoder is compiled
// into it, with internal linkage).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace legion::test {

// False, with `rgba` left empty, when the file is missing or not a readable image.
inline bool ReadPng(const std::string& path, std::vector<std::uint8_t>& rgba, int& width,
                    int& height) {
    rgba.clear();
    int channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data)
        return false;
    rgba.assign(data, data + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(data);
    return true;
}

}  // namespace legion::test
