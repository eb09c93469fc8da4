/*
 * Answers whether a watched integer now stands in the wanted relation to a target. The value is
 * read afresh through the pointer at each query and no result is kept, so a match that comes and
 * goes between two queries passes unnoticed.
 */
#include "engine_ext/actions/Block.h"

namespace ax {

Block::Block(const int* watched, int target, int mode)
    : ActionInterval(0), watched_(watched), targetValue_(target), mode_(mode)
{
}

Block* Block::create(const int* watched, int target, int mode)
{
    return watched ? autoreleased(new Block(watched, target, mode)) : nullptr;
}

bool Block::isDone() const
{
    switch (mode_) {
    case Less:
        return *watched_ < targetValue_;
    case LessOrEqual:
        return *watched_ <= targetValue_;
    case GreaterOrEqual:
        return *watched_ >= targetValue_;
    case Greater:
        return *watched_ > targetValue_;
    default:
        return *watched_ == targetValue_;
    }
}

} // namespace ax
