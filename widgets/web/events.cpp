// The player's input, as page.js hands it over: each event goes to the listener the element was
// built with.

#include <emscripten/emscripten.h>

#include "widgets/web/native.h"

using frontend::Listener;

extern "C" {

EMSCRIPTEN_KEEPALIVE void web_command(Listener* listener) {
    listener->Command();
}

EMSCRIPTEN_KEEPALIVE void web_click(Listener* listener) {
    listener->Click();
}

EMSCRIPTEN_KEEPALIVE void web_key(Listener* listener, int key, frontend::Control* focus) {
    listener->KeyPressed(static_cast<frontend::Key>(key), focus);
}

// An arrow key on a picture that has the focus, with the modifier keys as TShiftState flags.
EMSCRIPTEN_KEEPALIVE void web_key_down(Listener* listener, int key, int shift) {
    listener->KeyDown(static_cast<frontend::Key>(key), static_cast<TShiftState>(shift));
}

// A press (up == 0) or release on a picture, at its device pixels.
EMSCRIPTEN_KEEPALIVE void web_mouse(Listener* listener, int up, int button, int shift, int x,
                                    int y) {
    const auto b = static_cast<TMouseButton>(button);
    const auto s = static_cast<TShiftState>(shift);
    if (up != 0) {
        listener->MouseUp(b, s, x, y);
    } else {
        listener->MouseDown(b, s, x, y);
    }
}

EMSCRIPTEN_KEEPALIVE void web_resized(Listener* listener) {
    listener->Resized();
}

EMSCRIPTEN_KEEPALIVE void web_close(Listener* listener) {
    listener->CloseRequested();
}

EMSCRIPTEN_KEEPALIVE void web_tick(Listener* listener) {
    listener->Tick();
}

// A picture of a window over the page got device pixels of another size.
EMSCRIPTEN_KEEPALIVE void web_scale_changed(Listener* listener) {
    listener->ScaleChanged();
}

EMSCRIPTEN_KEEPALIVE void web_focus_lost(Listener* listener) {
    listener->FocusLost();
}
}
