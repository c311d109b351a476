// The SDK's remote values: each line "key=value" is an answer's value; a line "!key=value" is an
// app-services override. Every getter is asked of every key.

#include <cstddef>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "sdk/config/RemoteValues.h"

// Each input starts from reset values with the defaults added, and its lines then fill either the
// remote values or a local override map. The override source is connected after the last line is
// read, and the getters run after that, so they see the whole input at once. Their results are
// dropped; the only explicit check here is on the length of the captured log lines.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ScopedLogCapture log;
    veko::RemoteValues values;
    values.Reset();
    values.AddDefaults();
    std::map<std::string, std::string, std::less<>> overrides;
    std::vector<std::string> keys{"sb"};
    for (std::string_view line : fuzz::Lines(fuzz::AsText(data, size))) {
        const bool isOverride = !line.empty() && line.front() == '!';
        if (isOverride)
            line.remove_prefix(1);
        // The first '=' splits the line: "!a=b=c" overrides "a" with "b=c". Without one, the whole
        // line becomes a key with an empty value.
        const std::size_t equals = line.find('=');
        const std::string key(line.substr(0, equals));
        const std::string value(equals == std::string_view::npos ? std::string_view{} : line.substr(equals + 1));
        if (isOverride)
            overrides[key] = value;
        else
            values.SetRemote(key, value);
        keys.push_back(key);
    }
    // The source reads the map by reference and answers an unknown key with an empty string.
    values.SetOverrideSource([&](std::string_view key) {
        const auto found = overrides.find(key);
        return found == overrides.end() ? std::string() : found->second;
    });
    for (const std::string& key : keys) {
        values.GetValue(key);
        values.GetIntValue(key);
        values.GetBoolValue(key);
        values.GetDoubleValue(key);
        values.GetFloatValue(key);
        values.GetJsonObject<nlohmann::json>(key);
        values.HasOverride(key);
        values.GetIntValueWithOverride(key, key);
        values.GetStringValueWithOverride(key, key);
    }
    values.HasStepbackRemoteConfigOverride();
    fuzz::CheckLogLines(log);
    return 0;
}
