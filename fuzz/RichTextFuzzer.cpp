// Rich-text markup of UI texts (server-sent consent and opt-in texts among them). The runs must cover the
// plain text in order without gaps.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/ui/RichText.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    const engine::RichTextParse parse = engine::ParseRichText(text);
    std::size_t covered = 0;
    for (const engine::TextRun& run : parse.runs) {
        if (run.begin != covered || run.end < run.begin || run.end > parse.plain.size()) {
            std::fprintf(stderr, "run [%zu, %zu) after %zu of %zu\n", run.begin, run.end, covered, parse.plain.size());
            std::abort();
        }
        if (run.style.link >= static_cast<int>(parse.links.size()))
            std::abort();
        covered = run.end;
    }
    if (covered != parse.plain.size())
        std::abort();
    engine::Color color;
    engine::ParseRichTextColor(text, &color);
    engine::ParseRichText(text, false);
    return 0;
}
