#pragma once
// The ad-mediation SDK key of this build: 86 letters, digits, '-' and '_', handed to the SDK unchanged. It
// is a log secret (VekoAds registers it), so no line ever shows it.

#include <string_view>

namespace veko {

inline constexpr std::string_view kMediationSdkKey =
    "q7Hn2Kd9-Lw3Rt5Yp8Zx1Cv4Bm6Nj0Gf2Sd7Ah9Jk3Ql5Wx8Er1Ty4Ui6Op0As2Df7Gh9Jk3Lz5Xc8Vb1Nm4_E";

}  // namespace veko
