#include "widgets/image.h"

#include <cstddef>
#include <cstdint>
#include <emscripten/emscripten.h>
#include <vector>

#include "widgets/form.h"
#include "widgets/handler_guard.h"
#include "widgets/web/dom.h"
#include "widgets/web/native.h"

TImage::TImage(TForm* owner) : TControl(owner) {
    const int element = dom_control_create(web_form_element(owner), dom_canvas, this);
    Attach(new Impl{element});
    // Many drawing operations make one picture: it is shown once the event is handled.
    view_.Picture()->Bitmap()->OnChange = [element] { dom_canvas_schedule(element); };
}

void TImage::Resized() {
    view_.SetSize(Width(), Height());
}

// The bitmap's 0xFFRRGGBB words become the canvas's R, G, B, A bytes, here and nowhere else.
extern "C" EMSCRIPTEN_KEEPALIVE void web_image_present(TImage* image) {
    static std::vector<std::uint32_t> rgba;
    const TBitmap* bitmap = image->Picture()->Bitmap();
    const std::size_t count = static_cast<std::size_t>(bitmap->Width()) * bitmap->Height();
    rgba.resize(count);
    const std::uint32_t* pixels = bitmap->Pixels();
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t p = pixels[k];
        // Memory is little-endian: the word 0xAABBGGRR holds the bytes R, G, B, A in that order.
        rgba[k] = 0xFF000000u | ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
    }
    dom_canvas_put(image->Native()->element, rgba.data(), bitmap->Width(), bitmap->Height());
}

// A press (up == 0) or release on the picture, in its device pixels.
extern "C" EMSCRIPTEN_KEEPALIVE void web_image_mouse(TImage* image, int up, int button, int shift,
                                                     int x, int y) {
    const TMouseEvent& handler = up != 0 ? image->OnMouseUp : image->OnMouseDown;
    if (!handler) {
        return;
    }
    run_handler(
        [&] { handler(static_cast<TMouseButton>(button), static_cast<TShiftState>(shift), x, y); });
}
