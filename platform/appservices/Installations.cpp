/*
 * Makes a random 32-digit hexadecimal id at construction and hands it out later, through the
 * main-thread queue or from ReleasePending, or answers nullopt when scripted to fail.
 */
#include "platform/appservices/Installations.h"

#include <random>

namespace platform::appservices {

Installations::Installations() {
    std::random_device entropy;
    std::mt19937 generator(entropy());
    std::uniform_int_distribution<int> digit(0, 15);
    for (int i = 0; i < 32; ++i)
        id_ += "0123456789abcdef"[digit(generator)];
}

std::optional<std::string> Installations::Answer() const {
    if (fails_)
        return std::nullopt;
    return id_;
}

void Installations::RequestInstallationId(Done done) {
    ++requests_;
    if (!done)
        return;
    if (delivery_ == Delivery::Held) {
        pending_.push_back(std::move(done));
        return;
    }
    // The answer is fixed at the request here, whereas a held request gets the id and failure flag
    // as they stand at release.
    PostToMainThread([answer = Answer(), done = std::move(done)] { done(answer); });
}

std::size_t Installations::ReleasePending() {
    std::vector<Done> pending = std::move(pending_);
    pending_.clear();
    const std::optional<std::string> answer = Answer();
    for (const Done& done : pending)
        done(answer);
    return pending.size();
}

}  // namespace platform::appservices
