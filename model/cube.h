#pragma once
// The puzzle's whole state: edge, cell colours and movement mode, with the turns that change it.
// Knows nothing of windows, drawing or the mouse, and allocates nothing.

#include "raster/colors.h"

class cube {
public:
    static constexpr int max_size = 50;

    // The colours of faces 0 to 5 on a solved cube.
    static constexpr TColor solved_colours[6] = {clRed,   clBlue,  clYellow,
                                                 clBlack, clGreen, clWhite};

    static constexpr int mode_band = 0;     // a layer turn moves only its band, a quarter per count
    static constexpr int mode_standard = 1; // the band and, for an outer layer, its end face
    static constexpr int mode_band_step = 2; // only the band, one cell per count

    int n;
    TColor cells[6][max_size][max_size];
    int mode;

    // A solved cube of edge n (2..max_size); sets phase to 1.
    // Throws "Неверная размерность" (a plain string) for any other edge, before anything changes.
    cube(int n, int mode);

    int size() const;
    int getmode() const;

    // Whole-cube quarter turns, count times; a count of 0 or less does nothing.
    void spin15(int count);
    void spin24(int count);
    void spin03(int count);

    // Layer turns in the cube's movement mode. Throws "Неверный номер слоя" (a plain string) for a
    // layer outside 0..n-1, before anything changes and whatever the count and the mode.
    void twist15(int layer, int count);
    void twist24(int layer, int count);
    void twist03(int layer, int count);

    // count random layer turns; a count of 0 or less draws nothing.
    void shuffle(int count);
};
