/*
 * Rejects an image with no pixels, passes a valid one to stb_image_write, whose implementation is
 * compiled privately here, and returns failures as text.
 */
#include "engine/render/png_writer.h"

#include <cerrno>
#include <cstring>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace legion {

std::string WritePng(const std::string& path, int width, int height, const std::uint8_t* rgba) {
    if (width <= 0 || height <= 0 || rgba == nullptr)
        return "screenshot '" + path + "': no image to write (empty frame)";
    // Library calls generally leave errno alone on success, so an old error would otherwise be
    // reported as the reason here.
    errno = 0;
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba, width * 4)) {
        std::string why = errno ? std::strerror(errno) : "write failed";
        return "screenshot '" + path + "': cannot write PNG (" + why + ")";
    }
    return {};
}

}  // namespace legion
