// Where the picture of a given size shows each cell, for the browser storm, which reads the
// canvas's pixels there: prints, as JSON, the colour of each face of a solved cube (0xRRGGBB) and
// for each of the 54 cells, face by face, row by row, the four points where it shows its own colour
// alone.
//
//   picture_cells <width> <height>
#include <cstdio>
#include <cstdlib>

#include "model/cube.h"
#include "raster/picture_view.h"
#include "support/cell_centres.h"
#include "view/face_quads.h"
#include "view/layout.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: picture_cells <width> <height>\n");
        return 2;
    }
    TPictureView picture(std::atoi(argv[1]), std::atoi(argv[2]));
    view_image = &picture;
    scale_layout();
    std::printf("{\"colours\": [");
    for (int f = 0; f < 6; ++f) {
        const TColor c = cube::solved_colours[f];
        const unsigned rgb = ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
        std::printf("%s%u", f > 0 ? ", " : "", rgb);
    }
    std::printf("], \"cells\": [");
    for (int f = 0; f < 6; ++f) {
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                std::printf("%s[", f + i + j > 0 ? ", " : "");
                const char* separator = "";
                for (const layout_pos& p : cell_corners_inside(face_quads[f], 3, i, j)) {
                    std::printf("%s[%d, %d]", separator, p.x, p.y);
                    separator = ", ";
                }
                std::printf("]");
            }
        }
    }
    std::printf("]}\n");
    return 0;
}
