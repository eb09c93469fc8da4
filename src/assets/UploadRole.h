#pragma once

#include "platform/engine/scene/Node.h"

#include <string>

class Texture;

namespace ax {
class Sprite;
}

/// The character that wears a player's own picture as its face: a cut-out figure with its origin between its feet.
/// It idles, and plays each mood for a few seconds on a body made for the occasion.
class UploadRole : public ax::Node
{
public:
    /// Null without an atlas, which must outlive the role.
    static UploadRole* create(Texture* parts, const std::string& pictureUrl);

    /// Takes the mood names of `SpineRole` and ignores any other.
    void playAction(const std::string& name);

private:
    /// Where a part goes on its parent. A pair is given by its left one.
    struct Placing
    {
        const char* frame = nullptr;
        ax::Vec2 anchor;
        ax::Vec2 position;
        float rotation = 0;
        int z = 0;
    };

    struct Pair
    {
        ax::Sprite* left = nullptr;
        ax::Sprite* right = nullptr;
    };

    struct Figure
    {
        ax::Sprite* body = nullptr;
        ax::Sprite* head = nullptr;
        Pair legs;
    };

    UploadRole(Texture* parts, std::string pictureUrl) : parts_(parts), pictureUrl_(std::move(pictureUrl)) {}

    ax::Sprite* addPart(ax::Node* parent, const Placing& placing) const;
    /// The right one is the mirror image of the left, placed at `rightX`.
    Pair addPair(ax::Node* parent, const Placing& left, float rightX) const;
    ax::Sprite* addMirrored(ax::Node* parent, const Placing& left, float rightX) const;
    Figure addFigure(const char* headFrame);
    /// Also names the figure's parts.
    Pair addRestingArms(const Figure& figure) const;
    void addPicture(ax::Node* head) const;
    void addFlicker(ax::Node* head, const Placing& left, float rightX, const char* secondFrame) const;
    void addShakingFists(ax::Node* body, const Placing& left) const;

    static void headNormal(ax::Node* head);
    static void handNormal(ax::Node* left, ax::Node* right);

    Figure beginMood(const char* headFrame = "head1", float seconds = 3);
    void dropMood();
    void actionNormal();
    void actionHappy();
    void actionCry();
    void actionAngry();
    void actionSurprise();
    void actionNervous();
    void actionPride();
    void actionWait();
    void actionTap();

    Texture* parts_;
    std::string pictureUrl_;
    ax::RefPtr<ax::Node> moodBody_;
};
