/*
 * Turns content text into a checked LevelContent or into a reason why not. Control runs from
 * LoadDefault through LoadFile and Parse to ReadContent, which reads the sponges before the levels
 * because each level is checked against the sponge list. The field readers check type and range as
 * they go and throw with the path of the value, so nothing half-read gets out. Parse catches these
 * exceptions and the json library's own and turns them into an empty result. The one thing kept
 * between calls is the content held by LoadDefault.
 */
#include "game/level/LevelDataLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/log/Logger.h"
#include "engine/text/NumberText.h"
#include "engine/text/QuotedText.h"

namespace Gameplay {

// Searches by the index field, not by the position in the vector; if two shapes carry the same
// index, the first in the list wins. The pointer leads into content.sponges, so it holds as long
// as that vector lives and is not changed.
const SpongeShape* FindSponge(const LevelContent& content, int spongeIndex) {
    for (const SpongeShape& sponge : content.sponges) {
        if (sponge.index == spongeIndex)
            return &sponge;
    }
    return nullptr;
}

namespace {

using nlohmann::json;

// A fault in the content, with where it is ("levels[3].pegs[2].twin").
class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& where, const std::string& problem)
        : std::runtime_error(where + ": " + problem) {}
};

// Returns a reference into the parsed tree, so it must not outlive the root. A field that is
// present but null counts as found; the type check of the calling reader then refuses it.
const json& Field(const json& object, const char* name, const std::string& where) {
    // Without this test a wrong kind of value would be reported as lacking a field, because find
    // on a json value that is not an object gives end().
    if (!object.is_object())
        throw ContentError(where, "is not an object");
    const auto found = object.find(name);
    if (found == object.end())
        throw ContentError(where, std::string("has no \"") + name + "\"");
    return *found;
}

int IntField(const json& object, const char* name, const std::string& where) {
    const json& value = Field(object, name, where);
    // Tests how the number is stored, not its value: 5 passes, while 5.0 is held as a
    // floating-point number and is refused.
    if (!value.is_number_integer())
        throw ContentError(where + "." + name, "is not an integer");
    const std::int64_t number = value.get<std::int64_t>();
    if (number < INT32_MIN || number > INT32_MAX)
        throw ContentError(where + "." + name, "is out of range");
    return static_cast<int>(number);
}

// A double beyond the float range has no float value.
bool IsFloat(const json& value) {
    // The type test has to come first: get<double> on a text or an array would throw the library's
    // own error, which lacks the path of the field. As an example, 1e39 is a fine double but lies
    // above the largest float, about 3.4e38, so it is refused before any conversion.
    return value.is_number() && std::abs(value.get<double>()) <= double{std::numeric_limits<float>::max()};
}

float FloatField(const json& object, const char* name, const std::string& where) {
    const json& value = Field(object, name, where);
    if (!IsFloat(value))
        throw ContentError(where + "." + name, "is not a number");
    return value.get<float>();
}

// Checks the type alone, so an empty text passes.
std::string TextField(const json& object, const char* name, const std::string& where) {
    const json& value = Field(object, name, where);
    if (!value.is_string())
        throw ContentError(where + "." + name, "is not a text");
    return value.get<std::string>();
}

engine::Vector3 VectorField(const json& object, const char* name, const std::string& where) {
    const json& value = Field(object, name, where);
    // The order of the tests matters: the size must be known to be 3 before value[0] to value[2]
    // are touched, since indexing a const json array past its end is undefined.
    if (!value.is_array() || value.size() != 3 || !IsFloat(value[0]) || !IsFloat(value[1]) ||
        !IsFloat(value[2]))
        throw ContentError(where + "." + name, "is not an [x, y, z] array");
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

// Gives 0 to 15 in either letter case and -1 for other characters, which ColorField uses as its
// sign of a bad digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

engine::Color ColorField(const json& object, const char* name, const std::string& where) {
    const std::string text = TextField(object, name, where);
    int channels[3] = {};
    // The length is tested before text[0] is read, and a length of 7 also keeps the indexes 1 to 6
    // of the loop inside the text.
    bool valid = text.size() == 7 && text[0] == '#';
    // Channel i takes characters 1 + 2i and 2 + 2i. In "#2B80FF" channel 0 reads '2' and 'B',
    // giving 2 * 16 + 11 = 43; the others become 128 and 255. The loop ends at the first bad pair,
    // and the value computed from a -1 is dropped by the throw below.
    for (int i = 0; valid && i < 3; ++i) {
        const int high = HexDigit(text[static_cast<std::size_t>(1 + 2 * i)]);
        const int low = HexDigit(text[static_cast<std::size_t>(2 + 2 * i)]);
        valid = high >= 0 && low >= 0;
        channels[i] = high * 16 + low;
    }
    if (!valid)
        throw ContentError(where + "." + name,
                           "is not a \"#RRGGBB\" colour: " + engine::QuotedText::Prefix(text));
    return engine::Color::FromBytes(static_cast<std::uint8_t>(channels[0]),
                                    static_cast<std::uint8_t>(channels[1]),
                                    static_cast<std::uint8_t>(channels[2]));
}

const json& ArrayField(const json& object, const char* name, const std::string& where) {
    const json& value = Field(object, name, where);
    if (!value.is_array())
        throw ContentError(where + "." + name, "is not an array");
    return value;
}

SpongeShape ReadSponge(const json& value, const std::string& where) {
    SpongeShape sponge;
    sponge.index = IntField(value, "index", where);
    sponge.name = TextField(value, "name", where);
    sponge.size = VectorField(value, "size", where);
    sponge.edgeRadius = FloatField(value, "edgeRadius", where);
    // Every side must be above 0, while an edge radius of 0 is allowed and means sharp edges.
    if (sponge.size.x <= 0.0f || sponge.size.y <= 0.0f || sponge.size.z <= 0.0f || sponge.edgeRadius < 0.0f)
        throw ContentError(where, "has no positive size");
    // Building the sponge's mesh grows with the square of its side: a side of 60 takes seconds and a
    // gigabyte, and a side beyond the int range overflows the grid.
    const float longest = std::max({sponge.size.x, sponge.size.y, sponge.size.z});
    // A side of exactly kLongestSpongeSide still passes.
    if (longest > LevelDataLoader::kLongestSpongeSide)
        throw ContentError(where, engine::QuotedText::Prefix(sponge.name, 40) + " has a side of " +
                                      engine::NumberText::ToString(longest) +
                                      ", longer than the longest a sponge may have (" +
                                      engine::NumberText::ToString(LevelDataLoader::kLongestSpongeSide) +
                                      ")");
    return sponge;
}

// Checks types and number ranges alone. The twin cannot be judged until the whole list is read,
// which ReadLevel does afterwards, and the peg's type value is left to LevelRules.
PegData ReadPeg(const json& value, const std::string& where) {
    PegData peg;
    peg.index = IntField(value, "index", where);
    peg.twin = IntField(value, "twin", where);
    peg.type = IntField(value, "type", where);
    peg.position = VectorField(value, "position", where);
    return peg;
}

// Needs content.sponges to be complete, because the level's sponge index is looked up in it. An
// empty peg list is accepted here; LevelRules reports it.
LevelData ReadLevel(const json& value, const std::string& where, const LevelContent& content) {
    LevelData level;
    level.id = IntField(value, "id", where);
    level.figure = TextField(value, "figure", where);
    level.spongeIndex = IntField(value, "spongeIndex", where);
    level.moveCount = IntField(value, "moveCount", where);
    level.squeezeAmount = FloatField(value, "squeezeAmount", where);
    level.spongeTopColor = ColorField(value, "spongeTopColor", where);
    level.bandColor = ColorField(value, "bandColor", where);
    level.finalShadowColor = ColorField(value, "finalShadowColor", where);
    level.dashedLineColor = ColorField(value, "dashedLineColor", where);
    level.stampColor = ColorField(value, "stampColor", where);
    level.shadowStampOpacity = IntField(value, "shadowStampOpacity", where);
    if (FindSponge(content, level.spongeIndex) == nullptr)
        throw ContentError(where + ".spongeIndex", "names no sponge of the file");

    const json& pegs = ArrayField(value, "pegs", where);
    for (std::size_t i = 0; i < pegs.size(); ++i)
        level.pegs.push_back(ReadPeg(pegs[i], where + ".pegs[" + std::to_string(i) + "]"));
    // Twins are followed by index when the level is built: a bad one would reach past the list.
    const int count = static_cast<int>(level.pegs.size());
    // Runs after all pegs are read, since a twin may stand later in the list. Twins 1, 0, 3, 2
    // pass; with 1, 2, 0 peg 0 names peg 1, but peg 1 names peg 2, so peg 0 is refused.
    for (int i = 0; i < count; ++i) {
        const PegData& peg = level.pegs[static_cast<std::size_t>(i)];
        const std::string at = where + ".pegs[" + std::to_string(i) + "]";
        if (peg.index != i)
            throw ContentError(at + ".index", "is not the peg's position in the list");
        if (peg.twin < 0 || peg.twin >= count || peg.twin == i)
            throw ContentError(at + ".twin", "names no other peg of the level");
        // This lookup relies on the range test just above.
        if (level.pegs[static_cast<std::size_t>(peg.twin)].twin != i)
            throw ContentError(at + ".twin", "is not named back by its twin");
    }
    return level;
}

LevelContent ReadContent(const json& root) {
    LevelContent content;
    content.format = IntField(root, "format", "content");
    // Tested before the rest is read, so a file of another format is reported as such and not by
    // whichever field happens to differ.
    if (content.format != LevelDataLoader::kFormat)
        throw ContentError("content.format", "is " + std::to_string(content.format) + ", not " +
                                                 std::to_string(LevelDataLoader::kFormat));
    const json& sponges = ArrayField(root, "sponges", "content");
    for (std::size_t i = 0; i < sponges.size(); ++i)
        content.sponges.push_back(ReadSponge(sponges[i], "sponges[" + std::to_string(i) + "]"));
    if (content.sponges.empty())
        throw ContentError("content.sponges", "is empty");
    // An empty level list is accepted, unlike an empty sponge list.
    const json& levels = ArrayField(root, "levels", "content");
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::string where = "levels[" + std::to_string(i) + "]";
        content.levels.push_back(ReadLevel(levels[i], where, content));
        // Ids equal to positions mean that levels[id] finds the level and that no id occurs twice.
        if (content.levels.back().id != static_cast<int>(i))
            throw ContentError(where + ".id", "is not the level's position in the list");
    }
    return content;
}

}  // namespace

// Writes to whyNot on failure alone; after a success it still holds whatever the caller had in it.
std::optional<LevelContent> LevelDataLoader::Parse(std::string_view text, std::string* whyNot) {
    try {
        // The parsed tree is a temporary that lives until ReadContent has returned. That is long
        // enough for the references the field readers pass around, because LevelContent holds
        // copies.
        return ReadContent(json::parse(text));
    } catch (const std::exception& e) {
        // A parse error quotes the token it stopped at, which may be any length.
        if (whyNot != nullptr)
            *whyNot = engine::QuotedText::Bounded(e.what(), 300);
        return std::nullopt;
    }
}

std::optional<LevelContent> LevelDataLoader::LoadFile(const std::filesystem::path& path,
                                                      std::string* whyNot) {
    // Binary mode leaves line ends as they are, so a byte position named in a parse error fits the
    // file itself.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (whyNot != nullptr)
            *whyNot = "cannot read " + path.string();
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file gives an empty text, which Parse then turns down as a parse error.
    text << file.rdbuf();
    std::string problem;
    std::optional<LevelContent> content = Parse(text.str(), &problem);
    if (!content && whyNot != nullptr)
        *whyNot = path.string() + ": " + problem;
    return content;
}

// A failure is kept as well: if the first call cannot load the file, the error is logged once and
// later calls return the same nullptr without trying again. The path is relative, so the working
// directory at the first call decides which file is read. Initialising a local static is
// thread-safe in C++, so calls that arrive together still load once.
std::shared_ptr<const LevelContent> LevelDataLoader::LoadDefault() {
    // Read once: the content does not change while the game runs.
    static const std::shared_ptr<const LevelContent> content = [] {
        std::string whyNot;
        std::optional<LevelContent> loaded = LoadFile(std::filesystem::path(kDefaultPath), &whyNot);
        if (!loaded) {
            engine::Logger::Error("The level content cannot be used: " + whyNot);
            return std::shared_ptr<const LevelContent>();
        }
        return std::make_shared<const LevelContent>(std::move(*loaded));
    }();
    return content;
}

}  // namespace Gameplay
