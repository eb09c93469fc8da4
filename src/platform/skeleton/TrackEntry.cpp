/*
 * Moves one entry's time forward and calls the listeners on the way. `nextEvent_` marks the first
 * event not yet reported, which works only with events in order of time. Listeners run in the
 * middle of `advance` and may change the entry, so `replaced_` and `time_` are read again after
 * them.
 */
#include "platform/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace spine {

void TrackEntry::setTrackTime(float time)
{
    time_ = std::clamp(time, 0.0f, animation_->duration);
    // An event exactly at the new time still counts as to come.
    nextEvent_ = std::ranges::lower_bound(animation_->events, time_, {}, &Event::time) - animation_->events.begin();
    ended_ = false;
}

void TrackEntry::advance(float seconds, const CompleteListener& onComplete)
{
    if (ended_ || replaced_)
        return;
    const float duration = animation_->duration;
    const float reached = time_ + std::max(seconds * timeScale_, 0.0f);
    time_ = std::min(reached, duration);
    reportEvents();
    // A listener that set the time back has put off the completion.
    if (replaced_ || time_ < duration)
        return;

    // With a duration of 2, reaching 5 completes once and goes on from 1.
    if (loop_) {
        // Whole rounds that fall within one long frame are passed over.
        time_ = std::fmod(reached, duration);
        nextEvent_ = 0;
    } else {
        ended_ = true;
    }
    if (onComplete)
        onComplete(this);
    if (loop_)
        reportEvents();
}

void TrackEntry::reportEvents()
{
    const std::vector<Event>& events = animation_->events;
    while (!replaced_ && nextEvent_ < events.size() && events[nextEvent_].time <= time_) {
        const Event& event = events[nextEvent_++];
        // A copy, since the listener may set another.
        if (const EventListener listener = eventListener_)
            listener(this, event);
    }
}

} // namespace spine
