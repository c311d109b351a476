// The level content file: read, checked against the level rules, and every sponge's block built, as the
// game does before the first level. A file the loader accepts must build in bounded time and memory: no
// block of more than a million vertices (the shipped ones have a few thousand).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "fuzz/FuzzInput.h"
#include "game/content/SpongeContent.h"
#include "game/level/LevelDataLoader.h"
#include "game/level/LevelRules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ScopedLogCapture log;
    std::string whyNot;
    const std::optional<Gameplay::LevelContent> content =
        Gameplay::LevelDataLoader::Parse(fuzz::AsText(data, size), &whyNot);
    if (content) {
        Gameplay::LevelRules::Check(*content);
        for (const Gameplay::SpongeShape& sponge : content->sponges) {
            constexpr int kMaxVertices = 1'000'000;
            const int vertices = Gameplay::SpongeContent::Mesh(sponge)->VertexCount();
            if (vertices > kMaxVertices) {
                std::fprintf(stderr, "sponge %d (%s) builds %d vertices\n", sponge.index, sponge.name.c_str(),
                             vertices);
                std::abort();
            }
        }
    }
    fuzz::CheckLogLines(log);
    return 0;
}
