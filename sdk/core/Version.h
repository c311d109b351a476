#pragma once
// The SDK's version text, sent with every backend request and event and logged at start-up.

#include <string>

namespace veko {

class Version {
public:
    inline static const std::string Number{"4.2.2"};
};

}  // namespace veko
