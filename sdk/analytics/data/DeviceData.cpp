#include "sdk/analytics/data/DeviceData.h"

#include "engine/device/Device.h"
#include "sdk/config/DeviceDataUtil.h"
#include "sdk/core/DeviceUtils.h"

namespace veko {

DeviceData::DeviceData()
    : deviceModel_(engine::Device::Facts().deviceModel),
      operatingSystem_(DeviceDataUtil::OperatingSystem()),
      operatingSystemVersion_(DeviceDataUtil::OsVersion()),
      deviceLanguage_(engine::SystemLanguageName(engine::Device::Facts().systemLanguage)),
      deviceId_(DeviceDataUtil::DeviceId()),
      carrier_(DeviceUtils::GetCarrier()),
      locale_(DeviceUtils::GetLocale()),
      isTablet_(DeviceUtils::IsTablet() ? "1" : "0") {}

DeviceData DeviceData::Blank() {
    return DeviceData(BlankTag{});
}

RecordJson DeviceData::ToJson() const {
    return RecordJson{
        {"model", deviceModel_},
        {"operating_system", operatingSystem_},
        {"operating_system_version", operatingSystemVersion_},
        {"language", deviceLanguage_},
        {"device_id", deviceId_},
        {"carrier", carrier_},
        {"locale", locale_},
        {"is_tablet", isTablet_},
    };
}

DeviceData DeviceData::FromJson(const RecordJson& json) {
    const RecordJson& object = record_json::Object(json, "device");
    DeviceData device = Blank();
    device.deviceModel_ = record_json::Text(object, "model");
    device.operatingSystem_ = record_json::Text(object, "operating_system");
    device.operatingSystemVersion_ = record_json::Text(object, "operating_system_version");
    device.deviceLanguage_ = record_json::Text(object, "language");
    device.deviceId_ = record_json::Text(object, "device_id");
    device.carrier_ = record_json::Text(object, "carrier");
    device.locale_ = record_json::Text(object, "locale");
    device.isTablet_ = record_json::Text(object, "is_tablet");
    return device;
}

}  // namespace veko
