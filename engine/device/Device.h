#pragma once
// The process's current device facts (main thread).
//
//   Device::Facts()       the current facts; DeviceFacts::Desktop() until something sets them, whose
//                         reachability follows the machine's network link (read again at most once a second)
//   Device::SetFacts(f)   replace them all at once
//   Device::Reset()       back to the desktop facts
//   ScopedDeviceFacts     for tests: sets facts for a scope and restores the previous ones
//
// Example: be an offline Chinese phone for one test
//   engine::DeviceFacts facts = engine::Device::Facts();
//   facts.platform = engine::RuntimePlatform::Android;
//   facts.reachability = engine::NetworkReachability::NotReachable;
//   facts.systemLanguage = engine::SystemLanguage::ChineseSimplified;
//   facts.cultureName = "zh-CN";
//   engine::ScopedDeviceFacts scope(facts);

#include "engine/device/DeviceFacts.h"

namespace engine {

class Device {
public:
    static const DeviceFacts& Facts();
    static void SetFacts(DeviceFacts facts);
    static void Reset();
};

class ScopedDeviceFacts {
public:
    explicit ScopedDeviceFacts(DeviceFacts facts);
    ~ScopedDeviceFacts();
    ScopedDeviceFacts(const ScopedDeviceFacts&) = delete;
    ScopedDeviceFacts& operator=(const ScopedDeviceFacts&) = delete;

private:
    DeviceFacts previous_;
};

}  // namespace engine
