/*
 * Places UI rectangles by named anchor: one shared table turns a text anchor into a unit-square
 * point, which the anchor and pivot setters pass to the rectangle.
 */
#include "foundation/helpers/RectTransformExtensionMethods.h"

using engine::TextAnchor;

const std::map<TextAnchor, engine::Vector2>& RectTransformExtensionMethods::AnchorPresets() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::map<TextAnchor, engine::Vector2> presets = {
        {TextAnchor::UpperLeft, {0.0f, 1.0f}},    {TextAnchor::UpperCenter, {0.5f, 1.0f}},
        {TextAnchor::UpperRight, {1.0f, 1.0f}},   {TextAnchor::MiddleLeft, {0.0f, 0.5f}},
        {TextAnchor::MiddleCenter, {0.5f, 0.5f}}, {TextAnchor::MiddleRight, {1.0f, 0.5f}},
        {TextAnchor::LowerLeft, {0.0f, 0.0f}},    {TextAnchor::LowerCenter, {0.5f, 0.0f}},
        {TextAnchor::LowerRight, {1.0f, 0.0f}},
    };
    return presets;
}

void RectTransformExtensionMethods::SetAnchoredPosY(engine::RectTransform& rect, float posY) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, posY});
}

void RectTransformExtensionMethods::SetAnchor(engine::RectTransform& rect, TextAnchor anchor) {
    // at() throws std::out_of_range for a value without an entry, before the rectangle is touched.
    const engine::Vector2 point = AnchorPresets().at(anchor);
    rect.SetAnchorMin(point);
    rect.SetAnchorMax(point);
}

void RectTransformExtensionMethods::SetPivot(engine::RectTransform& rect, TextAnchor pivot) {
    rect.SetPivot(AnchorPresets().at(pivot));
}
