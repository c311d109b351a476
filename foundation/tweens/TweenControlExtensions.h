#pragma once
// HolmGames::Extensions::TweenControlExtensions: finishing and stopping tweens whose handles may be empty,
// killed or finished, and a number that counts up in a UI text.
//
//   SafeComplete(tween | sequence, withCallbacks = true)
//                       jumps a running tween to its end (its OnUpdate and OnComplete run when
//                       withCallbacks); an empty, killed or already complete one is left alone, so no
//                       callback runs twice
//   SafeKill(sequence)  kills a running sequence without completing it; an empty, killed or complete one is
//                       left alone (unlike TweenExtensionMethods::SafeKill, which also kills a complete one)
//   DONumberIncrease(text, from, to, seconds)
//                       an integer tween from `from` to `to` with the default ease, bound to the text: every
//                       frame it plays the text shows the current whole value with thousands separators
//                       (StringExtensionMethods::ToDottedString, by the device's culture), at its end the
//                       text shows `to`. Nothing is written before its first move.

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace HolmGames::Extensions {

struct TweenControlExtensions {
    static void SafeComplete(const engine::Tween& tweener, bool withCallbacks = true);
    static void SafeComplete(const engine::Sequence& sequence, bool withCallbacks = true);
    static void SafeKill(const engine::Sequence& sequence);
    static engine::ValueTween<int> DONumberIncrease(engine::Text& source, int fromValue, int toValue,
                                                    float duration);
};

}  // namespace HolmGames::Extensions
