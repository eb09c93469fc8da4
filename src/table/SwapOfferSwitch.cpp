/*
 * Builds a check box bound to `TableValues::change3SkipOffer`, which gives its first state and
 * takes each change at once.
 */
#include "table/SwapOfferSwitch.h"

#include "overlays/ShowParts.h"
#include "table/TableValues.h"
#include "widgets/CCheckBox.h"
#include "widgets/Sprites.h"

void addSwapOfferSwitch(ax::Node* parent, const Placement& placement)
{
    CCheckBox* box = CCheckBox::create(atlasGameItem.createSprite(inLanguage("change3a")),
                                       atlasGameItem.createSprite(inLanguage("change3b")));
    box->setName("skip");
    // Set before the handler is attached, so this cannot write back.
    box->setChecked(TableValues::change3SkipOffer);
    box->onChanged = [](CCheckBox*, bool checked) { TableValues::change3SkipOffer = checked; };
    addPlaced(parent, box, placement);
}
