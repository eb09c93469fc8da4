#include "widgets/KeyBlock.h"

KeyBlock* KeyBlock::create(std::function<bool(KeyCode)> onKey)
{
    auto* block = ax::autoreleased(new KeyBlock);
    block->setName("keyBlock");
    block->onKey = std::move(onKey);
    return block;
}
