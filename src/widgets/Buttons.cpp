/*
 * Turns button descriptions into buttons and steers which presses and focus changes reach them.
 * Each way to make a button ends in setUpButton, whose click handler gives the feedback, starts
 * the pause and then runs the action; the scene variants add a default pause and a hover handler.
 * The focus functions climb from a node to the BaseScene that holds it. The remaining functions
 * cancel held touches, make a leaving panel inert or lay a short-lived block over a node.
 */
#include "widgets/Buttons.h"

#include "app/App.h"
#include "app/BaseScene.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/scene/EventDispatcher.h"
#include "widgets/CBlockNode.h"

#include <climits>

namespace {

// A whole frame name goes before the shared stem: "btnok" with 'a' becomes "btnoka" only when no
// full name is given. With neither the state is null, which CButton accepts.
ax::Node* makeState(const ButtonSpec& spec, std::string_view frame, char pairLetter)
{
    if (!frame.empty())
        return spec.atlas->createSprite(frame);
    return spec.frames.empty() ? nullptr : spec.atlas->createSprite(std::string(spec.frames) + pairLetter);
}

std::string_view nameOf(const ButtonSpec& spec)
{
    return !spec.name.empty() ? spec.name : !spec.frames.empty() ? spec.frames : spec.normal;
}

/// The scene that the node stands in.
BaseScene* sceneOf(const ax::Node* node)
{
    for (ax::Node* ancestor = node->getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (auto* scene = dynamic_cast<BaseScene*>(ancestor))
            return scene;
    }
    return nullptr;
}

ButtonSpec withScenePause(ButtonSpec spec)
{
    // Only an exact 0 gets the default. A value below 0 stays, and the click handler then starts
    // no pause.
    if (spec.pause == 0)
        spec.pause = kScenePause;
    return spec;
}

} // namespace

CButton* makeButton(const ButtonSpec& spec, ClickAction action)
{
    ax::Node* disabled = spec.disabled.empty() ? nullptr : spec.atlas->createSprite(spec.disabled);
    CButton* button = CButton::create(makeState(spec, spec.normal, 'a'), makeState(spec, spec.pressed, 'b'), disabled);
    return setUpButton(button, spec, std::move(action));
}

CButton* setUpButton(CButton* button, const ButtonSpec& spec, ClickAction action)
{
    place(*button, {spec.position, spec.anchor, spec.size, spec.scale, nameOf(spec), spec.z});
    button->setTag(spec.tag);
    button->setKeyboardOrder(spec.focusOrder);
    // The handler copies what it needs, since the description and the texts it points to may be
    // gone by the time of a click.
    button->onClick = [feedback = spec.feedback, pause = spec.pause, run = std::move(action.run)](CButton* sender) {
        if (feedback) {
            App::playSound(SOUNDID::Click);
            clearFocusAround(sender);
        }
        if (pause > 0)
            sender->setEnabledDelayed(true, pause);
        // The action comes last because it may remove the button; nothing here uses the sender
        // after it.
        if (run)
            run(sender);
    };
    return button;
}

CButton* addButton(ax::Node* parent, const ButtonSpec& spec, ClickAction action)
{
    CButton* button = makeButton(spec, std::move(action));
    parent->addChild(button);
    return button;
}

CButton* addSceneButton(ax::Node* parent, ButtonSpec spec, ClickAction action)
{
    CButton* button = addButton(parent, withScenePause(spec), std::move(action));
    button->onHover = clearFocusAround;
    return button;
}

CButton* setUpSceneButton(CButton* button, const ButtonSpec& spec, ClickAction action)
{
    setUpButton(button, withScenePause(spec), std::move(action));
    button->onHover = clearFocusAround;
    return button;
}

void addCaption(CButton* button, std::string_view text, const LabelSpec& spec)
{
    // Only one state node shows at a time, so each one that exists needs a label of its own.
    for (ax::Node* state : {button->getNormalNode(), button->getPressedNode(), button->getDisabledNode()}) {
        // The zero position means that no place was given, so a caption cannot be put at exactly
        // (0, 0).
        if (state)
            addLabel(state, text, spec.position == ax::Vec2::ZERO ? spec.at(state->getCenter()) : spec);
    }
}

void addCaptionFrames(CButton* button, const Texture& atlas, std::string_view frames, ax::Vec2 position, char resting)
{
    if (ax::Node* normal = button->getNormalNode())
        addSprite(normal, atlas, std::string(frames) + resting, {.position = position});
    // The pressed letter is the one after the resting letter: 'c' on the normal node gives 'd'
    // here.
    if (ax::Node* pressed = button->getPressedNode())
        addSprite(pressed, atlas, std::string(frames) + static_cast<char>(resting + 1), {.position = position});
}

void clearFocusAround(const ax::Node* node)
{
    if (BaseScene* scene = sceneOf(node))
        scene->clearFocus();
}

void clearFocusWithin(const ax::Node* node)
{
    if (BaseScene* scene = sceneOf(node))
        scene->clearFocusWithin(*node);
}

void stopInput(ax::Node& panel)
{
    // First, as a widget that stops listening forgets its touch without a word.
    panel.getEventDispatcher()->cancelTouchWithin(panel);
    ax::Vector<ax::Node*> nodes = panel.getAllChildren(true);
    // The list holds only what lies within the panel, and the panel may be a widget itself.
    nodes.emplace_back(&panel);
    for (ax::Node* node : nodes) {
        if (auto* widget = dynamic_cast<ax::ui::Widget*>(node))
            widget->setInert(true);
    }
}

void openOver(ax::Node& opening, float entrySeconds)
{
    opening.getEventDispatcher()->cancelTouchOutside(opening);
    takeNoPressFor(opening, entrySeconds);
}

void takeRestOfDoubleClick(ax::Node& node)
{
    // The cast comes before the division, as whole numbers would turn anything below 1000 ms into
    // 0.
    takeNoPressFor(node, static_cast<float>(ax::EventDispatcher::kDoubleClickMillis) / 1000);
}

void takeNoPressFor(ax::Node& node, float seconds)
{
    // An entry time of 0, as a dialog gives to openOver, ends here without a block.
    if (seconds <= 0)
        return;
    CBlockNode* block = CBlockNode::create();
    block->setName("_entryBlock");
    // The highest order puts the block in front of the node's other children. It is given no size,
    // so isHiddenAt does not count it and the buttons below still react to the mouse.
    node.addChild(block, INT_MAX);
    // Each block removes itself. When two calls overlap, presses are taken until the longer time
    // is over.
    block->runAction(ax::Sequence::create(ax::DelayTime::create(seconds), ax::RemoveSelf::create()));
}
