#pragma once
// RectTransformExtensionMethods: UI rectangle helpers by text-anchor position.
//
//   AnchorPresets()             the point of each of the nine text anchors in the unit square: upper left
//                               (0, 1), upper centre (0.5, 1), ..., lower right (1, 0)
//   SetAnchoredPosY(rect, y)    anchored position (x unchanged, y)
//   SetAnchor(rect, anchor)     both anchor corners on the anchor's point
//   SetPivot(rect, pivot)       the pivot on the anchor's point

#include <map>

#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"

struct RectTransformExtensionMethods {
    static const std::map<engine::TextAnchor, engine::Vector2>& AnchorPresets();

    static void SetAnchoredPosY(engine::RectTransform& rect, float posY);
    static void SetAnchor(engine::RectTransform& rect, engine::TextAnchor anchor);
    static void SetPivot(engine::RectTransform& rect, engine::TextAnchor pivot);
};
