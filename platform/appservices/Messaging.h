#pragma once
// Stand-in for the app-services push messaging: token-received and message-received events.
//
//   TokenReceived, MessageReceived     subscribe (engine::Event rules)
//   DeliverToken(token), DeliverMessage(message)   the platform side: raise them now (tests)
// Main thread.

#include <map>
#include <string>

#include "engine/core/Event.h"

namespace platform::appservices {

struct PushMessage {
    std::string from;
    std::string messageId;
    std::map<std::string, std::string> data;
};

class Messaging {
public:
    engine::Event<const std::string&> TokenReceived;
    engine::Event<const PushMessage&> MessageReceived;

    void DeliverToken(const std::string& token) { TokenReceived.Raise(token); }
    void DeliverMessage(const PushMessage& message) { MessageReceived.Raise(message); }
};

}  // namespace platform::appservices
