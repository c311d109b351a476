#pragma once
// Markers and records of the library's editor tooling, which is not part of this program. They carry no
// behaviour; code keeps them so the fields they describe read the same as in the tooling.
//
//   NotEditableAttribute              a field not editable in the tooling (OnlyInPlayMode: only while
//   playing) MultiSupportAttribute             a marker without fields; nothing carries it
//   HolmGames::DataStructures::MinMaxCurveFloatPair   a particle min-max curve with a float beside it

#include "engine/particles/MinMaxCurve.h"

struct NotEditableAttribute {
    explicit NotEditableAttribute(bool onlyInPlayMode = false) : OnlyInPlayMode(onlyInPlayMode) {}
    bool OnlyInPlayMode;
};

struct MultiSupportAttribute {};

namespace HolmGames::DataStructures {

struct MinMaxCurveFloatPair {
    engine::MinMaxCurve MinMaxCurve;
    float FloatValue = 0.0f;
};

}  // namespace HolmGames::DataStructures
