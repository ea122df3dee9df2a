// Writes the program's icon, drawn by the game's own code:
//   make_icon png <size> <file.png>        a size x size bitmap
//   make_icon maskable <size> <file.png>   a size x size bitmap, opaque, for launchers that cut
//                                          icons to their own shape
//   make_icon svg <file.svg>               the scalable picture
//   make_icon ico <file.ico>               the Windows icon: every size from 16 to 256 px, as PNG
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "icon_picture.h"

namespace {

// The window colour of the game's windows, behind the maskable icon's hexagon.
constexpr std::uint32_t window_colour = 0xFFF0F0F0u;

QImage image_of(int size, const std::vector<std::uint32_t>& pixels) {
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        std::memcpy(image.scanLine(y), pixels.data() + static_cast<std::size_t>(y) * size,
                    static_cast<std::size_t>(size) * 4);
    }
    return image;
}

int write_png(int size, const std::vector<std::uint32_t>& pixels, const char* file) {
    if (!image_of(size, pixels).save(file, "PNG")) {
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

void put16(std::string& out, unsigned value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void put32(std::string& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// An icon file whose images are PNG streams, as Windows reads them since Vista: a header, one
// 16-byte entry per image (a width or height of 256 is written as 0), then the images.
int write_ico(const char* file) {
    constexpr int sizes[] = {16, 20, 24, 32, 40, 48, 64, 96, 128, 256};
    constexpr std::size_t count = std::size(sizes);
    std::vector<QByteArray> images;
    for (const int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image_of(size, icon_pixels(size)).save(&buffer, "PNG")) {
            std::fprintf(stderr, "make_icon: could not encode the %d px image\n", size);
            return 1;
        }
        images.push_back(png);
    }
    std::string out;
    put16(out, 0);
    put16(out, 1);
    put16(out, count);
    std::uint32_t offset = 6 + 16 * count;
    for (std::size_t i = 0; i < count; ++i) {
        out += static_cast<char>(sizes[i] & 0xFF);
        out += static_cast<char>(sizes[i] & 0xFF);
        out += '\0'; // no palette
        out += '\0';
        put16(out, 1);  // planes
        put16(out, 32); // bits per pixel
        put32(out, static_cast<std::uint32_t>(images[i].size()));
        put32(out, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const QByteArray& png : images) {
        out.append(png.constData(), static_cast<std::size_t>(png.size()));
    }
    std::ofstream stream(file, std::ios::binary);
    stream << out;
    if (!stream) {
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
    if (argc == 3 && std::strcmp(argv[1], "ico") == 0) {
        return write_ico(argv[2]);
    }
    std::fprintf(stderr, "usage: make_icon png <size 8..1024> <file.png>\n"
                         "       make_icon maskable <size 8..1024> <file.png>\n"
                         "       make_icon svg <file.svg>\n"
                         "       make_icon ico <file.ico>\n");
    return 2;
}
