// Writes the program's icon, drawn by the game's own code:
//   make_icon png <size> <file.png>   a size x size bitmap
//   make_icon maskable <size> <file.png>   a size x size bitmap, opaque, for launchers that cut
//                                          icons to their own shape
//   make_icon svg <file.svg>          the scalable picture
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "icon_picture.h"

namespace {

// The window colour of the game's windows, behind the maskable icon's hexagon.
constexpr std::uint32_t window_colour = 0xFFF0F0F0u;

int write_png(int size, const std::vector<std::uint32_t>& pixels, const char* file) {
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        std::memcpy(image.scanLine(y), pixels.data() + static_cast<std::size_t>(y) * size,
                    static_cast<std::size_t>(size) * 4);
    }
    if (!image.save(file, "PNG")) {
        std::fprintf(stderr, "make_icon: could not write %s\n", file);
        return 1;
    }
    return 0;
}

int write_svg(const char* file) {
    std::ofstream out(file, std::ios::binary);
    out << icon_svg();
    if (!out) {
        std::fprintf(stderr, "make_icon: could not write %s\n", file);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 4 && std::strcmp(argv[1], "png") == 0) {
        const int size = std::atoi(argv[2]);
        if (size >= 8 && size <= 1024) {
            return write_png(size, icon_pixels(size), argv[3]);
        }
    }
    if (argc == 4 && std::strcmp(argv[1], "maskable") == 0) {
        const int size = std::atoi(argv[2]);
        if (size >= 8 && size <= 1024) {
            return write_png(size, maskable_icon_pixels(size, window_colour), argv[3]);
        }
    }
    if (argc == 3 && std::strcmp(argv[1], "svg") == 0) {
        return write_svg(argv[2]);
    }
    std::fprintf(stderr, "usage: make_icon png <size 8..1024> <file.png>\n"
                         "       make_icon maskable <size 8..1024> <file.png>\n"
                         "       make_icon svg <file.svg>\n");
    return 2;
}
