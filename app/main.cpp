#include <cstdio>

int main() {
    std::fputs("bandsponge: the game scenes are not built yet.\n", stderr);
    return 0;
}
