#pragma once

#include "platform/engine/scene/Event.h"
#include "platform/engine/scene/Node.h"

#include <vector>

class CButton;
class Texture;
struct ButtonSpec;

/// The side menu of the scenes: up to ten picture buttons that roll in from the left over a dark panel. Add the
/// items, set `onSelect`, add the page to the scene and call `showMenu`. It removes itself once closed.
/// The page is named "menuPage", its buttons "back" and "item" with the id, such as "item1003".
class MenuPage : public ax::Node
{
public:
    static MenuPage* create();

    /// `frames` with "a" and with "b" behind it are the normal and the pressed picture, about 196 square.
    void addItem(int id, std::string_view text, const Texture& atlas, std::string_view frames);
    /// Does nothing without items.
    void showMenu();
    void close();

    /// The chosen item's id, or -1 for a confirm key with no item under the pointer; at most once.
    std::function<void(MenuPage*, int id)> onSelect;

private:
    struct ITEM
    {
        int id;
        std::string text;
        const Texture* atlas;
        std::string frames;
    };

    void addPointer();
    void addPanel();
    void addItemButton(const ITEM& item, ax::Vec2 place);
    CButton* addChoice(const ButtonSpec& spec, std::function<void()> action);
    void onKeyPressed(ax::EventKeyboard::KeyCode key);
    /// An index past the last button wraps round.
    void focusOn(size_t index);
    void choose(int id);

    std::vector<ITEM> items_;
    /// In the order that the keys visit them: back, then the items.
    std::vector<CButton*> buttons_;
    std::optional<size_t> focus_;
    ax::Node* pointer_ = nullptr;
    ax::Node* panel_ = nullptr;
    bool closing_ = false;
};
