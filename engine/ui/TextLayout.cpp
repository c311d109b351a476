#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/ui/Font.h"

namespace engine {

namespace {

// Decodes the code point at `i`; a malformed byte counts as one character of its own.
std::size_t NextCodePoint(std::string_view s, std::size_t i, std::uint32_t* cp) {
    const auto byte = [&](std::size_t k) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(s[k]));
    };
    const std::uint32_t b0 = byte(i);
    std::size_t length = 1;
    std::uint32_t value = b0;
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        value = b0 & 0x07u;
    } else if (b0 >= 0xE0) {
        length = 3;
        value = b0 & 0x0Fu;
    } else if (b0 >= 0xC2 && b0 < 0xE0) {
        length = 2;
        value = b0 & 0x1Fu;
    } else {
        *cp = b0 < 0x80 ? b0 : 0xFFFDu;
        return i + 1;
    }
    if (i + length > s.size()) {
        *cp = 0xFFFDu;
        return i + 1;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const std::uint32_t b = byte(i + k);
        if ((b & 0xC0u) != 0x80u) {
            *cp = 0xFFFDu;
            return i + 1;
        }
        value = (value << 6) | (b & 0x3Fu);
    }
    *cp = value;
    return i + length;
}

bool IsSpace(std::uint32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x3000u;
}

// Scripts written without spaces between words: a line may break around each of their characters.
bool IsCjk(std::uint32_t cp) {
    return (cp >= 0x1100u && cp <= 0x11FFu) || (cp >= 0x2E80u && cp <= 0x303Fu) ||
           (cp >= 0x3040u && cp <= 0x31FFu) || (cp >= 0x3400u && cp <= 0x4DBFu) ||
           (cp >= 0x4E00u && cp <= 0x9FFFu) || (cp >= 0xAC00u && cp <= 0xD7AFu) ||
           (cp >= 0xF900u && cp <= 0xFAFFu) || (cp >= 0xFF00u && cp <= 0xFFEFu) ||
           (cp >= 0x20000u && cp <= 0x2FFFFu);
}

// A piece no line break may split: its text, then the spaces after it.
struct Piece {
    std::size_t begin;
    std::size_t contentEnd;  // before the trailing spaces
    std::size_t end;
};

std::vector<Piece> PiecesOf(std::string_view text, std::size_t begin, std::size_t end) {
    std::vector<Piece> pieces;
    Piece piece{begin, begin, begin};
    bool hasContent = false;
    bool lastWasCjk = false;
    const auto flush = [&](std::size_t at) {
        if (piece.end > piece.begin)
            pieces.push_back(piece);
        piece = {at, at, at};
        hasContent = false;
        lastWasCjk = false;
    };
    for (std::size_t i = begin; i < end;) {
        std::uint32_t cp = 0;
        const std::size_t next = std::min(NextCodePoint(text, i, &cp), end);
        if (IsSpace(cp)) {
            piece.end = next;
        } else if (IsCjk(cp)) {
            flush(i);
            piece = {i, next, next};
            hasContent = true;
            lastWasCjk = true;
        } else {
            if (hasContent && (piece.end > piece.contentEnd || lastWasCjk))
                flush(i);
            piece.contentEnd = piece.end = next;
            hasContent = true;
        }
        i = next;
    }
    flush(end);
    return pieces;
}

class Measurer {
public:
    Measurer(const RichTextParse& parse, const Font* font, float size)
        : parse_(parse), font_(font), size_(size) {}

    float Width(std::size_t begin, std::size_t end) const {
        if (font_ == nullptr || end <= begin)
            return 0.0f;
        float width = 0.0f;
        for (const TextRun& run : parse_.runs) {
            const std::size_t b = std::max(begin, run.begin);
            const std::size_t e = std::min(end, run.end);
            if (b < e)
                width += font_->MeasureWidth(std::string_view(parse_.plain).substr(b, e - b), size_,
                                             run.style.fontStyle);
        }
        return width;
    }

private:
    const RichTextParse& parse_;
    const Font* font_;
    float size_;
};

struct Span {
    std::size_t begin;
    std::size_t end;
};

// Breaks one hard line into lines no wider than maxWidth (where it can).
void WrapLine(std::string_view text, const Measurer& measure, std::size_t begin, std::size_t end,
              float maxWidth, std::vector<Span>& out) {
    const std::vector<Piece> pieces = PiecesOf(text, begin, end);
    if (pieces.empty()) {
        out.push_back({begin, begin});
        return;
    }
    Span line{pieces.front().begin, pieces.front().begin};
    bool lineEmpty = true;
    for (const Piece& piece : pieces) {
        if (!lineEmpty && measure.Width(line.begin, piece.contentEnd) > maxWidth) {
            out.push_back(line);
            line = {piece.begin, piece.begin};
            lineEmpty = true;
        }
        if (lineEmpty) {
            // A piece wider than a line is broken between characters, one at least per line.
            std::size_t from = piece.begin;
            while (measure.Width(from, piece.contentEnd) > maxWidth) {
                std::uint32_t cp = 0;
                std::size_t cut = NextCodePoint(text, from, &cp);
                for (std::size_t next = cut; next < piece.contentEnd;) {
                    next = NextCodePoint(text, next, &cp);
                    if (measure.Width(from, next) > maxWidth)
                        break;
                    cut = next;
                }
                out.push_back({from, cut});
                from = cut;
            }
            line = {from, piece.contentEnd};
            lineEmpty = false;
            continue;
        }
        line.end = piece.contentEnd;
    }
    out.push_back(line);
}

std::size_t TrimEnd(std::string_view text, std::size_t begin, std::size_t end) {
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    return end;
}

}  // namespace

TextLayout LayOutText(const RichTextParse& parse, const Font* font, const TextLayoutSettings& settings) {
    TextLayout layout;
    const std::string_view text = parse.plain;
    if (text.empty())
        return layout;
    const Measurer measure(parse, font, settings.fontSize);
    const bool wrap = settings.wordWrap && settings.rect.width > 0.0f;

    std::vector<Span> spans;
    std::size_t start = 0;
    while (true) {
        std::size_t newline = text.find('\n', start);
        const std::size_t hardEnd = newline == std::string_view::npos ? text.size() : newline;
        // A carriage return before the line feed is part of the break, not of the line.
        const std::size_t end = hardEnd > start && text[hardEnd - 1] == '\r' ? hardEnd - 1 : hardEnd;
        if (wrap)
            WrapLine(text, measure, start, end, settings.rect.width, spans);
        else
            spans.push_back({start, TrimEnd(text, start, end)});
        if (newline == std::string_view::npos)
            break;
        start = newline + 1;
    }

    const Font::Metrics metrics = font != nullptr ? font->LineMetrics(settings.fontSize) : Font::Metrics{};
    const float lineHeight = metrics.lineHeight * settings.lineSpacing;
    layout.height = lineHeight * static_cast<float>(spans.size());
    const engine::Rect& rect = settings.rect;
    const int column = static_cast<int>(settings.alignment) % 3;
    const int row = static_cast<int>(settings.alignment) / 3;
    float top = rect.y + rect.height;
    if (row == 1)
        top = rect.y + (rect.height + layout.height) * 0.5f;
    else if (row == 2)
        top = rect.y + layout.height;

    for (const Span& span : spans) {
        TextLine line;
        line.begin = span.begin;
        line.end = span.end;
        line.width = measure.Width(span.begin, span.end);
        line.x = column == 0 ? rect.x
                             : (column == 1 ? rect.x + (rect.width - line.width) * 0.5f
                                            : rect.x + rect.width - line.width);
        line.top = top;
        line.baseline = top - metrics.ascent * settings.lineSpacing;
        line.height = lineHeight;
        for (const TextRun& run : parse.runs) {
            const std::size_t b = std::max(span.begin, run.begin);
            const std::size_t e = std::min(span.end, run.end);
            if (b >= e)
                continue;
            LaidRun laid{b, e, line.x + measure.Width(span.begin, b), measure.Width(b, e), run.style};
            if (run.style.link >= 0) {
                LinkRegion* last = layout.linkRegions.empty() ? nullptr : &layout.linkRegions.back();
                if (last != nullptr && last->link == run.style.link && last->rect.y == top - lineHeight &&
                    std::abs(last->rect.x + last->rect.width - laid.x) < 1e-3f)
                    last->rect.width += laid.width;
                else
                    layout.linkRegions.push_back(
                        {run.style.link, {laid.x, top - lineHeight, laid.width, lineHeight}});
            }
            line.runs.push_back(laid);
        }
        layout.width = std::max(layout.width, line.width);
        layout.lines.push_back(std::move(line));
        top -= lineHeight;
    }
    return layout;
}

}  // namespace engine
