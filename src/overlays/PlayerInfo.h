#pragma once

#include "foundation/core/CryptNum.h"
#include "rules/GameTerms.h"

#include <array>
#include <memory>
#include <string>

namespace ax {
class Node;
}
class PanelMenu;

/// Who sits where, and the panels that show it. A player is named in three ways: by user id, by table position
/// (0 east to 3 north) and by view seat (0 the own player, 1 right, 2 opposite, 3 left).
class PlayerInfo
{
public:
    /// No seat, position, signal or dice value.
    static constexpr uint8_t kNone = 255;

    struct SEAT
    {
        int uploadRoleId = 0;
        /// 0 while the record holds no user.
        uint16_t userId = 0;
        uint8_t seat = 0;
        int roleId = 0;
        CryptNum points;
        /// 0 for all but the dealer, who is dealing that many hands in a row.
        CryptNum streak;
        uint8_t level = 0;
        uint8_t diceValue = kNone;
        uint8_t position = kNone;
        uint8_t signal = 0;
        int bankruptCount = 0;
        /// Shares a network address with another player of the table.
        bool nearIp = false;
        bool master = false;
        std::string nickname;
    };

    explicit PlayerInfo(ax::Node* parent);
    ~PlayerInfo();

    // Look-ups. Without a record a seat, position, streak or signal is `kNone`, a role -1, and all else 0 or empty.

    uint8_t getSeat(uint16_t userId) const;
    uint16_t getUserIdBySeat(uint8_t seat) const;
    std::string getNickname(uint16_t userId) const;
    int getRoleId(uint16_t userId) const;
    int getRoleIdBySeat(uint8_t seat) const;
    int getUploadRoleId(uint16_t userId) const;
    int getUploadRoleIdBySeat(uint8_t seat) const;
    uint16_t getUserIdByUploadRoleId(int uploadRoleId) const;
    uint8_t getPosition(uint16_t userId) const;
    uint8_t getPositionBySeat(uint8_t seat) const;
    uint64_t getPoints(uint16_t userId) const;
    uint8_t getStreak(uint16_t userId) const;
    /// The dealer's view seat.
    uint8_t getStreakSeat() const;
    uint8_t getSignal(uint16_t userId) const;
    bool isMaster(uint16_t userId) const;
    uint8_t getHomeWindCode() const { return homeWindCode_; }

    // Changes to the records, which show at the next `refresh`. An unknown user changes nothing unless stated.

    /// The counts of bankruptcies stay.
    void clearSeats();
    /// An unknown user takes the first empty record; false when there is none.
    bool setPlayer(uint16_t userId, int uploadRoleId, uint8_t seat);
    bool replaceUser(uint16_t oldId, uint16_t newId, int uploadRoleId);
    /// Those of an unknown user wait in the first empty record.
    void setNameAndPoints(uint16_t userId, const std::string& nickname, int64_t points);
    void setPoints(uint16_t userId, int64_t points);
    void setRoleId(uint16_t userId, int roleId);
    /// A streak above 0 takes the deal from everybody else.
    void setPosition(uint16_t userId, uint8_t position, uint8_t streak);
    void setLevel(uint16_t userId, uint8_t level);
    void setDiceValue(uint16_t userId, uint8_t value);
    /// Shows at once on the own panel.
    void setSignal(uint16_t userId, uint8_t signal);
    void setSignalAndNearIp(uint16_t userId, uint8_t signal, bool nearIp);
    /// User 0 stands for all.
    void setNearIp(uint16_t userId, bool nearIp);
    /// Everybody else ceases to be the master.
    void setMaster(uint16_t userId);
    /// That of an unknown user waits in the first empty record.
    void setBankruptCount(uint16_t userId, int count);
    /// Gives the own player view seat 0, and the others theirs in the order of their positions.
    void arrangeSeats();

    // The seat panels

    /// Builds the info button.
    void init();
    void refresh();
    /// Slides the panel of all four players in or out; with `autoHide` it leaves again by itself.
    void showPlayerInfo(bool show, bool animate, bool autoHide);
    /// True shows the perspective view's marks, false the flat view's frames.
    void showInfoPanel(bool mode);
    /// Takes a round code, and ignores one that is not valid.
    void showHomeWind(uint8_t code);
    void updateStakeText();

    // The own panel

    void setAutoPlay(bool on);
    /// Icon -1 shows none.
    void setBattery(int icon, int percent);
    void toggleMenu();

private:
    const SEAT* findUser(uint16_t userId) const;
    SEAT* findUser(uint16_t userId);
    SEAT* findUserOrEmpty(uint16_t userId);
    const SEAT* findSeat(uint8_t seat) const;

    void updatePanel();
    void updateSelf();
    void applyViewMode();
    /// To its place below the info panel, or back.
    void moveInfoButton(float seconds);

    ax::Node* parent_;
    std::array<SEAT, kSeatCount> seats_;
    bool infoShown_ = false;
    bool viewMode_ = true;
    int batteryIcon_ = -1;
    int batteryPercent_ = 0;
    bool autoPlay_ = false;
    std::unique_ptr<PanelMenu> menu_;
    uint8_t homeWindCode_ = 0;
};
