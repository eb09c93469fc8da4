#pragma once

#include "app/BaseScene.h"
#include "scenes/LobbyTables.h"
#include "scenes/ServerPump.h"

#include <optional>

class CButton;
class CCheckBox;
class ListView;

/// The tables of a game server. It takes over the open connection, and hands it on to the table.
class SceneLobby : public BaseScene
{
public:
    static SceneLobby* create();

    /// Going to the background ends the visit: the lobby leaves soon after coming back.
    void onPause() override;
    void onResume() override;

    /// Of the list, two to a row.
    const std::vector<uint16_t>& getRows() const { return rows_; }

private:
    SceneLobby();
    bool init() override;

    // The screen, the timers and the way out (SceneLobby.cpp)
    void onCreate() override;
    bool onKeyboard(KeyAction action, KeyCode key) override;
    bool onMouseScroll(float x, float y) override;
    void addBars();
    void addPlayerBlock();
    void addButtons();
    void addList();
    void onButtonBack();
    void onButtonSetting();
    void onMenuChosen(int id);
    void onScrolled();
    void dispatch(const std::string& message);
    void startIdleCheck();
    void onIdleCheck();
    void leaveLobby();
    /// Keeps the points as they are; the label shows them as an unsigned 32-bit number.
    void showPoints(int64_t points);
    void noteActivity();

    // The list (SceneLobbyList.cpp)
    void receiveLobbyInfo(const std::string& message);
    void enableRequests();
    void chooseDefaultStakes(const LobbyMsgInfo& info);
    void receiveSessionAdd(const std::string& message);
    void receiveSessionRemoved(const std::string& message);
    void receivePlayer(const std::string& message);
    void receivePlayerRemoved(const std::string& message);
    void receiveSeat(const std::string& message, bool taken);
    void receiveSessionTexts(const std::string& message);
    void receiveSessionSettings(const std::string& message);
    void receiveSessionOpened(const std::string& message);
    void receiveSessionState(const std::string& message);
    void addSortBoxes();
    void onSortChanged(CCheckBox* box, bool checked);
    void buildRows();
    void reloadRows();
    void updateSessionRows(uint16_t number);
    void markSessionChanged(uint16_t number);
    void refreshChangedTables();
    void fillRow(ax::Node& row, size_t index);
    void drawSession(ax::Node& half, const LobbySession& session);
    void drawEmptySlot(ax::Node& half, uint16_t number);
    void drawPlayers(ax::Node& half, const LobbySession& session);
    void clearRejoinBlock(uint16_t number);

    // Creating and joining (SceneLobbyJoin.cpp)
    // The buttons, the keys and the touches that run these are heard alike: each plays its own click.
    void onButtonCreate();
    void openTableForm();
    void onButtonFastJoin();
    void onRowTouched(ax::Node& row);
    void touchSession(ax::Node& half, ax::Vec2 location);
    /// Joins, asking for the password when there is one, or creates a table in an empty slot.
    void tryJoin(uint16_t number, bool keypadAllowed);
    void joinWithPassword(uint16_t number, const std::string& password, bool keypad);
    void joinSession(uint16_t number);
    /// Seconds until the player may join that table again; none when nothing stands in the way.
    std::optional<int64_t> rejoinBlock(uint16_t number) const;
    bool isAffordable(const SessionTerms& terms, bool strictly) const;
    void receiveJoinResult(const std::string& message);
    void receiveSessionError(const std::string& message);
    void receiveSessionInfo(const std::string& message);

    ServerPump pump_{this};
    LobbyTables tables_;
    ListView* tableView_ = nullptr;
    std::vector<uint16_t> rows_;
    std::vector<uint16_t> changedSessions_;
    uint8_t sortMode_ = LobbyTables::kFreeSeatsFirst;
    int64_t lastActivity_ = 0;
    bool requestPending_ = false;
    uint32_t idleMinutes_ = 0;
    bool listReady_ = false;
    bool randomOnly_ = false;
    uint8_t diFactor_ = 1;
    uint8_t taiFactor_ = 2;
    bool infoEnabled_ = false;
    uint16_t preferredTable_ = 0;
    bool paused_ = false;
    bool leaving_ = false;
    int64_t onlyRandomToastAt_ = 0;
    int64_t rejoinToastAtMs_ = 0;
    CButton* createButton_ = nullptr;
    CButton* joinButton_ = nullptr;
    ax::Node* indicator_ = nullptr;
    std::vector<CCheckBox*> sortBoxes_;
};
