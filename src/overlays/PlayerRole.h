#pragma once

#include <cstdint>

namespace ax {
class Node;
}

/// A character's mood.
enum class ROLEACTION { Normal = 1, Happy, Cry, Angry, Surprise, Nervous, Pride, Wait, Tap };

/// The character that stands at one opponent's seat in the perspective view.
class PlayerRole
{
public:
    explicit PlayerRole(ax::Node* parent) : parent_(parent) {}

    /// Takes a view seat of 1 to 3. A character that is already there only moves to the seat.
    void setRole(int roleId, uint8_t seat, int uploadRoleId);
    /// Plays the mood once; the character then idles again.
    void setAction(ROLEACTION mood);
    /// Holds for later characters too.
    void setVisible(bool visible);

private:
    ax::Node* createCharacter() const;

    ax::Node* parent_;
    ax::Node* node_ = nullptr;
    int roleId_ = -1;
    int uploadRoleId_ = 0;
    bool visible_ = true;
};
