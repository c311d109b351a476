#include "sdk/core/Log.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/log/Logger.h"
#include "engine/text/QuotedText.h"

namespace veko {

namespace {

struct Secrets {
    std::mutex mutex;
    std::vector<std::string> texts;
};

Secrets& TheSecrets() {
    static Secrets* const secrets = new Secrets();  // never destroyed: worker threads may log at exit
    return *secrets;
}

std::string Masked(std::string line) {
    Secrets& secrets = TheSecrets();
    const std::lock_guard lock(secrets.mutex);
    for (const std::string& secret : secrets.texts) {
        for (std::size_t at = line.find(secret); at != std::string::npos; at = line.find(secret, at + 3))
            line.replace(at, secret.size(), "***");
    }
    return line;
}

}  // namespace

std::string Log::Format(std::string_view tag, std::string_view levelWord, std::string_view message) {
    std::string line;
    line.reserve(levelWord.size() + tag.size() + message.size() + 10);
    line += '[';
    line += levelWord;
    line += "]Veko/";
    line += tag;
    line += ": ";
    line += message;
    return line;
}

void Log::Print(Output output, std::string_view levelWord, std::string_view tag, const std::string& text) {
    const std::string line = Masked(Format(tag, levelWord, text));
    switch (output) {
        case Output::Plain:
            engine::Logger::Log(line);
            break;
        case Output::Warning:
            engine::Logger::Warning(line);
            break;
        case Output::Error:
            engine::Logger::Error(line);
            break;
    }
}

void Log::PrintException(std::string_view what) {
    // An exception's message may carry an outside value whole (a parser quotes the token it stopped at):
    // masked first, so that no cut can split a secret, then cut to a bounded line.
    constexpr std::size_t kLongestMessage = 1000;
    engine::Logger::Exception(engine::QuotedText::Bounded(Masked(std::string(what)), kLongestMessage));
}

void Log::Exception(const std::exception_ptr& error, std::string_view tag) {
    if (!error)
        return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Exception(e, tag);
    } catch (...) {
        Error("unknown exception", tag);
    }
}

void Log::SetLogLevel(LogLevel level, bool /*force*/) {
    Instance().SetLevel(level);
}

LogLevel Log::GetLogLevel() {
    return Instance().Level();
}

void Log::AddSecret(std::string_view secret) {
    if (secret.empty())
        return;
    Secrets& secrets = TheSecrets();
    const std::lock_guard lock(secrets.mutex);
    for (const std::string& known : secrets.texts) {
        if (known == secret)
            return;
    }
    secrets.texts.emplace_back(secret);
    // Longer first, so a secret that contains another is masked whole.
    std::stable_sort(secrets.texts.begin(), secrets.texts.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

}  // namespace veko
