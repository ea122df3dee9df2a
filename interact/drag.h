#pragma once
// Turns a drag on the picture into a layer turn or a whole-cube turn of thecube, under the
// turn-phase rule.

// What a drag did: nothing, with a point outside the visible faces; nothing, refused by the rules
// or the turn-phase rule; a layer turn, with its axis letter and the layer as the model numbers
// it; or a whole-cube turn.
struct drag_outcome {
    enum kind_t { outside, refused, layer_turned, cube_turned } kind = outside;
    char letter = 0;
    int layer = 0;
};

// The release algorithm: locates the press and release points in the visible faces of the
// current layout and applies the turn they ask for, if the rule admits it.
drag_outcome apply_drag(int downx, int downy, int upx, int upy);

// Locates the press and release points in the visible faces of the current layout and applies the
// turn they ask for, if the rule admits it. Returns true when both points lay in visible faces,
// that is when the picture must be redrawn, whether or not anything turned.
bool interpret_drag(int downx, int downy, int upx, int upy);
