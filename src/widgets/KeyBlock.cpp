/*
 * Builds nodes that answer key presses through `onKey`; `closedBy` supplies one that takes just
 * the keys its test accepts and closes on them.
 */
#include "widgets/KeyBlock.h"

KeyBlock* KeyBlock::create(std::function<bool(KeyCode)> onKey)
{
    auto* block = ax::autoreleased(new KeyBlock);
    block->setName("keyBlock");
    block->onKey = std::move(onKey);
    return block;
}

KeyBlock* KeyBlock::closedBy(std::function<void()> close, bool (*closes)(KeyCode))
{
    return create([close = std::move(close), closes](KeyCode key) {
        if (!closes(key))
            return false;
        close();
        return true;
    });
}
