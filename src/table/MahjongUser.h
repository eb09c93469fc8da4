#pragma once

#include "assets/Sound.h"
#include "overlays/MiscItem.h"
#include "overlays/PlayerInfo.h"
#include "overlays/PlayerRole.h"
#include "table/CardBottom.h"
#include "table/CardLeft.h"
#include "table/CardRight.h"
#include "table/CardTop.h"
#include "table/WallSeats.h"

/// All that the table shows and sounds for each seat: the hands, the characters and their voices, the panels and the
/// marks. It turns the user ids of messages into view seats; a user who is not seated changes nothing.
class MahjongUser final : public WallSeats
{
public:
    explicit MahjongUser(ax::Node* table);

    void init();
    void setViewMode(bool perspective);

    // Hands

    CardBottom& getCardBottom() { return bottom_; }
    /// Null for a user who is not seated.
    CardBase* getCardView(uint16_t userId) { return getCardViewBySeat(info.getSeat(userId)); }
    CardBase* getCardViewBySeat(uint8_t seat) override;
    void resetHands();
    void refreshHands(HandMode mode);

    // Players

    uint8_t getTablePositionBySeat(uint8_t seat) const override { return info.getPositionBySeat(seat); }
    uint8_t getHomeWindCode() const override { return info.getHomeWindCode(); }
    uint8_t getDealerSeat() const override { return info.getStreakSeat(); }
    /// The user ids at the other three view seats, 0 for an empty one.
    std::vector<uint16_t> getOthers(uint16_t userId) const;
    ShownPlayer shown(uint16_t userId) const;
    bool isListening(uint16_t userId) const { return misc.isListening(info.getSeat(userId)); }

    void setRoleId(uint16_t userId, int roleId);
    /// Moves the players and their characters to the view seats of their table positions.
    void arrangeSeats();
    /// The newcomer has a computer's name and no points. False when `oldId` is not seated.
    bool replaceUser(uint16_t oldId, uint16_t newId, int uploadRoleId, int roleId);
    /// What an online table calls a computer player.
    static std::string computerNickname(uint16_t userId);

    // Marks and moods

    /// User 0 hides the arrow.
    void showArrow(uint16_t userId);
    void showActionWord(uint16_t userId, ActionWord word);
    /// User 0 stands for all.
    void showListen(uint16_t userId, bool on);
    /// Marks the last discard, which flies in from `from` when it is the own.
    void showPutCard(uint16_t userId, Tile tile, ax::Vec2 from = {});
    void hidePutCard();
    void showSpeechBubble(uint16_t userId, const std::string& text);
    void setRoleAction(uint16_t userId, ROLEACTION mood);
    void setOthersRoleAction(uint16_t userId, ROLEACTION mood);

    // Sound. There is none while it is switched off or the table is paused.

    /// Loads the table's effects and the voices of the characters now seated, in place of those no longer needed.
    void loadVoices();
    void playEffect(SOUNDID sound) const;
    void playVoice(uint16_t userId, SOUNDID sound) const;

    MiscItem misc;
    PlayerInfo info;

private:
    /// Null for the own seat, which has no character, and for no seat.
    PlayerRole* roleAt(uint8_t seat);
    void showRole(uint8_t seat);

    std::array<PlayerRole, kSeatCount - 1> roles_;
    std::array<Sound, kSeatCount> voices_;
    Sound effects_;
    CardBottom bottom_;
    CardRight right_;
    CardTop top_;
    CardLeft left_;
};
