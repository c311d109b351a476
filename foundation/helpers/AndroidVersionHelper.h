#pragma once
// Core::Helper::AndroidVersionHelper: the Android platform and its API level, from the device facts.
//
//   IsAndroidDevice()   the running platform is Android
//   ApiLevel()          the three characters after the first "-" of the operating-system description
//                       ("Android OS 10 / API-29 (QP1A)" gives 29), read as a decimal number with white space
//                       around it allowed; without a "-" the first three characters; -1 when they are not a
//                       number or fewer than three follow

namespace Core::Helper {

class AndroidVersionHelper {
public:
    AndroidVersionHelper() = default;

    static bool IsAndroidDevice();
    static int ApiLevel();
};

}  // namespace Core::Helper
