#pragma once

#include "platform/engine/base/Object.h"
#include "platform/skeleton/SkeletonData.h"

#include <functional>
#include <memory>

namespace spine {

class TrackEntry;

using CompleteListener = std::function<void(TrackEntry*)>;
using EventListener = std::function<void(TrackEntry*, const Event&)>;

/// One playing of an animation. Its skeleton drops it when the track gets another; hold it in an `ax::RefPtr` to use
/// it later, when setting its time does no harm.
class TrackEntry : public ax::Object
{
public:
    TrackEntry(std::shared_ptr<const Animation> animation, bool loop) : animation_(std::move(animation)), loop_(loop) {}

    const Animation& getAnimation() const { return *animation_; }
    bool getLoop() const { return loop_; }

    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    /// Seconds into the animation; it stays at the duration once an animation without loop has ended.
    float getTrackTime() const { return time_; }
    /// Plays on from there, also after the end: the events from that time on and the completion come again.
    void setTrackTime(float time);

private:
    friend class SkeletonAnimation;

    /// Moves on, and reports each event and each end on the way until a listener replaces this entry.
    void advance(float seconds, const CompleteListener& onComplete);
    void reportEvents();

    std::shared_ptr<const Animation> animation_;
    bool loop_;
    float timeScale_ = 1;
    float time_ = 0;
    size_t nextEvent_ = 0;
    bool ended_ = false;
    bool replaced_ = false;
    EventListener eventListener_;
};

} // namespace spine
