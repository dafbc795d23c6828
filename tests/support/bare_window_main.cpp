// The least that an SDL program can be: what the game's start and its memory are measured against.

#include <SDL.h>

#include <cstdio>

int main() {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_CreateWindowAndRenderer(540, 960, 0, &window, &renderer) != 0) return 1;
    for (bool isFirst = true; SDL_QuitRequested() == SDL_FALSE; isFirst = false) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (isFirst) std::fputs("The first frame is on the screen\n", stderr);
        SDL_Delay(16);
    }
    SDL_Quit();
}
