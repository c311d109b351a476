/*
 * Keeps one pointer, not owned, in a function-local static; it is null until a source registers,
 * and a later registration replaces the earlier one.
 */
#include "sdk/analytics/events/EventFactsSource.h"

namespace veko {

namespace {

const EventFactsSource*& RegisteredSource() {
    static const EventFactsSource* source = nullptr;
    return source;
}

}  // namespace

void EventFactsSource::Register(const EventFactsSource* source) {
    RegisteredSource() = source;
}

void EventFactsSource::Unregister(const EventFactsSource* source) {
    // A source that has already been replaced must not clear its successor.
    if (RegisteredSource() == source)
        RegisteredSource() = nullptr;
}

const EventFactsSource* EventFactsSource::Current() {
    return RegisteredSource();
}

}  // namespace veko
