#pragma once

#include "app/BaseScene.h"

class CButton;
class MenuPage;
struct WebReply;

/// The online menu: the member's character on a stage, the points, the avatar, the name and the level, the news, and
/// the way on to the game servers. Entering it ends any connection to a game server.
class SceneSelectConnect : public BaseScene
{
public:
    /// The side menu's item that leaves for the log-in scene.
    static constexpr int kMenuLeave = 1006;

    static SceneSelectConnect* create();
    ~SceneSelectConnect() override;

protected:
    bool init() override;
    void onCreate() override;
    bool onKeyboard(KeyAction action, KeyCode key) override;

private:
    SceneSelectConnect();

    // Building the scene (SceneSelectConnect.cpp)
    void endServerSession();
    void addLogo();
    void addStage();
    void addMemberCard();
    void addPanel();
    void addInstallButton();
    void onButtonServer(ax::Node* sender);
    void refreshPoints();
    void openTickerLink(const std::string& link);

    // Coins, points and the leader boards (SceneSelectConnectCoins.cpp)
    void addCoinButtons(ax::Node* panel);
    void addBoardsButton(ax::Node* panel);
    /// The payment page, then perhaps the exchange.
    void onButtonCoin();
    /// After a successful payment, offers to exchange the new coins.
    void askExchangeCoin();
    void onButtonExchange();
    /// The label "point" rolls to the member's points.
    void rollPoints();
    void checkRatingSoon();
    /// The icon of the character on offer, whose poster can lead to the payment page.
    void addPurchaseOffer();

    // The member's profile (SceneSelectConnectMember.cpp)
    void addMemberButtons(ax::Node* avatarFrame, ax::Node* nameFrame);
    void onButtonMember(CButton* sender);

    // The account name of a member who has none yet (SceneSelectConnectName.cpp)
    void askForAccountName();
    void sendAccountName(const std::string& typed);
    void onAccountNameResult(const WebReply& reply);

    // The side menu (SceneSelectConnectMenu.cpp)
    void onButtonSetting();
    void onMenu(MenuPage* menu, int id);
    void askToSwitchAccount();

    // The prize-exchange registration (SceneSelectConnectRegister.cpp)
    void addRegisterButton();
    void onButtonActionRegister(CButton* sender);

    /// From the press that sends the panel away for the server page until Back brings it again. Meanwhile its buttons
    /// and ticker still take presses, but act on none.
    bool serverPageOpen_ = false;
};
