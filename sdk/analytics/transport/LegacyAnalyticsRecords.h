#pragma once
// Records of the earlier JSON analytics requests, with their JSON names. Nothing builds, sends or reads
// them; they keep their names taken.

#include <string>
#include <vector>

#include "sdk/analytics/events/EventBase.h"

namespace veko {

struct PushBatchRequest {
    std::vector<EventPtr> Data;  // "data"
};

struct PushBatchResponse {
    bool Ok = false;  // "ok"
};

struct GARequest {
    std::string Idfv;           // "idfv"
    std::string BundleId;       // "bundle_id"
    std::string Fot;            // "fot"
    std::string AdvertisingId;  // "a"
    std::string Os;             // "os"
};

struct GAResponse {
    std::string Timestamp;  // "t"
};

}  // namespace veko
