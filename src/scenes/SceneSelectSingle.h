#pragma once

#include "app/BaseScene.h"

#include <cstdint>
#include <string>

class CButton;
struct WebReply;

/// The offline menu: the player's character on its stage, the points, the nickname and the way to a table against
/// three computer players. On entry it makes sure that the player has a nickname, or takes a saved record back from
/// the server, and refreshes the timed rewards.
class SceneSelectSingle : public BaseScene
{
public:
    /// Null when the scene cannot be built.
    static SceneSelectSingle* create();

    bool init() override;

private:
    SceneSelectSingle();

    // Building (SceneSelectSingle.cpp)
    void addLogo();
    void addMarquee();
    void addStage();
    void addPlayerCard();
    void addButtons();

    // Entry (SceneSelectSingleEntry.cpp)
    void onCreate() override;
    void loadProfile();
    void repairProfile();
    void stepByStepEvent();
    /// False while the step has to wait for the player or the server.
    bool checkNickname();
    void refreshRewards();
    void onRewardRemain(const WebReply& reply);
    void updatePlayerInfo();
    void startTable(CButton* sender);
    void showBoards(CButton* sender);
    void onButtonMember(CButton* sender);

    // The nickname and the record restore (SceneSelectSingleRestore.cpp)
    void askRestore(int type);
    void onCheckRestore(const WebReply& reply);
    void offerRestore();
    void importRecord(const WebReply& reply);
    void askNickname();
    void onNicknameInput(int result, const std::string& typed);
    void repeatNicknameStep();

    // The side menu (SceneSelectSingleMenu.cpp)
    void onButtonSetting();
    void onMenu(int itemId);
    /// Back to the log-in scene, by the menu's exit and by the cancel keys.
    void leaveForLogin();
    bool onKeyboard(KeyAction action, KeyCode key) override;

    int step_ = 0;
    bool starting_ = false;
    int64_t lastRewardRefresh_ = 0;
};
