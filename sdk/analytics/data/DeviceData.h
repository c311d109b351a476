#pragma once
// The device record every analytics event carries: built anew for each event, from the device as it is at
// that moment.
//
//   DeviceData()              fills every member now (the bridge calls for carrier and locale included)
//   DeviceData::Blank()       every member empty, nothing asked (records being read back)
//   ToJson() / FromJson(j)    the record's JSON form:
//
//   member                    JSON member                  value
//   DeviceModel               "model"                      the engine's device model
//   OperatingSystem           "operating_system"           the engine's operating-system text
//   OperatingSystemVersion    "operating_system_version"   DeviceDataUtil::OsVersion
//   DeviceLanguage            "language"                   the system language's name, e.g. "English"
//   DeviceId                  "device_id"                  the engine's unique device id
//   Carrier                   "carrier"                    DeviceUtils::GetCarrier ("unknown" on failure)
//   Locale                    "locale"                     DeviceUtils::GetLocale ("unknown" on failure)
//   IsTablet                  "is_tablet"                  "1" or "0"
//
// The members are always texts; a null or absent member reads back as the empty text (the SDK never writes
// one). Main thread (the constructor asks the platform bridge).

#include <string>

#include "sdk/analytics/data/RecordJson.h"

namespace veko {

class DeviceData {
public:
    DeviceData();
    static DeviceData Blank();

    const std::string& DeviceModel() const { return deviceModel_; }
    void SetDeviceModel(std::string value) { deviceModel_ = std::move(value); }
    const std::string& OperatingSystem() const { return operatingSystem_; }
    void SetOperatingSystem(std::string value) { operatingSystem_ = std::move(value); }
    const std::string& OperatingSystemVersion() const { return operatingSystemVersion_; }
    void SetOperatingSystemVersion(std::string value) { operatingSystemVersion_ = std::move(value); }
    const std::string& DeviceLanguage() const { return deviceLanguage_; }
    void SetDeviceLanguage(std::string value) { deviceLanguage_ = std::move(value); }
    const std::string& DeviceId() const { return deviceId_; }
    void SetDeviceId(std::string value) { deviceId_ = std::move(value); }
    const std::string& Carrier() const { return carrier_; }
    void SetCarrier(std::string value) { carrier_ = std::move(value); }
    const std::string& Locale() const { return locale_; }
    void SetLocale(std::string value) { locale_ = std::move(value); }
    const std::string& IsTablet() const { return isTablet_; }
    void SetIsTablet(std::string value) { isTablet_ = std::move(value); }

    RecordJson ToJson() const;
    // RecordJsonError when json is no object or a member is no text.
    static DeviceData FromJson(const RecordJson& json);

    friend bool operator==(const DeviceData&, const DeviceData&) = default;

private:
    struct BlankTag {};
    explicit DeviceData(BlankTag) {}

    std::string deviceModel_;
    std::string operatingSystem_;
    std::string operatingSystemVersion_;
    std::string deviceLanguage_;
    std::string deviceId_;
    std::string carrier_;
    std::string locale_;
    std::string isTablet_;
};

}  // namespace veko
