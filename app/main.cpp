#include <cstdio>

int main() {
    std::puts("The window of the game is not built yet.");
    return 0;
}
