/*
 * Holds the one table of hooks, created empty on first use.
 */
#include "sdk/ads/AdsLinks.h"

namespace veko {

AdsLinks& AdsLinks::Get() {
    static AdsLinks links;
    return links;
}

}  // namespace veko
