/*
 * Puts one running check in front of completing and killing, and builds a counting tween for a
 * text. Sequences are turned into plain tween handles before that check. The counter keeps its
 * value in one shared integer, which the setter writes and the getter and the update callback
 * read.
 */
#include "foundation/tweens/TweenControlExtensions.h"

#include <memory>

#include "foundation/helpers/StringExtensionMethods.h"

namespace HolmGames::Extensions {

namespace {

// The empty test comes first, so an empty handle is never asked for its state.
bool IsRunning(const engine::Tween& tween) {
    return !tween.IsEmpty() && tween.IsActive() && !tween.IsComplete();
}

}  // namespace

void TweenControlExtensions::SafeComplete(const engine::Tween& tweener, bool withCallbacks) {
    if (IsRunning(tweener))
        tweener.Complete(withCallbacks);
}

void TweenControlExtensions::SafeComplete(const engine::Sequence& sequence, bool withCallbacks) {
    SafeComplete(engine::Tween(sequence), withCallbacks);
}

void TweenControlExtensions::SafeKill(const engine::Sequence& sequence) {
    const engine::Tween tween(sequence);
    if (IsRunning(tween))
        tween.Kill(false);
}

engine::ValueTween<int> TweenControlExtensions::DONumberIncrease(engine::Text& source, int fromValue,
                                                                 int toValue, float duration) {
    // What the tween moves; it lives as long as the tween's callbacks hold it.
    struct Count {
        int value;
    };
    // Shared ownership is needed because the callbacks run after this function has returned.
    const auto count = std::make_shared<Count>(Count{fromValue});
    const engine::Ref<engine::Text> text(&source);
    return engine::Tweens::To(
               source, [count](engine::Text&) { return count->value; },
               [count](engine::Text&, int value) { count->value = value; }, toValue, duration)
        .OnUpdate([count, text] {
            if (engine::Text* shown = text.Get())
                shown->SetText(StringExtensionMethods::ToDottedString(count->value));
        })
        .OnComplete([text, toValue] {
            // Writes the target itself, so the final text does not depend on the last counted
            // value.
            if (engine::Text* shown = text.Get())
                shown->SetText(StringExtensionMethods::ToDottedString(toValue));
        });
}

}  // namespace HolmGames::Extensions
