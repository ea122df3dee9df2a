#include "widgets/display.h"

// The page is the display.
bool screen_available() {
    return true;
}
