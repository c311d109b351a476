#pragma once
// The skins shop's panel in the panel framework (namespace Prototypes::Kestrel): no behaviour of its own;
// its ShopLayoutController builds the entries.

#include "engine/panels/Panel.h"
#include "engine/panels/PanelManager.h"

namespace Prototypes::Kestrel {

class SkinsShopPanel : public engine::panels::Panel {};

}  // namespace Prototypes::Kestrel
