#pragma once

#include "app/BaseScene.h"
#include "foundation/MemberState.h"
#include "net/Http.h"

class CButton;
class CSpinnerEx;
class MenuPage;
struct WebReply;

/// The log-in scene. Entering it ends whatever online session is still open; it then takes the player through the
/// start-up steps to the log-in panel, where an account, a log-in code or a browser sign-in leads to the online menu.
class SceneWelcome : public BaseScene
{
public:
    static SceneWelcome* create();

protected:
    bool init() override;
    void onCreate() override;
    bool onKeyboard(KeyAction action, KeyCode key) override;
    bool onTouch(TouchPhase phase, const ax::Vec2& location) override;

private:
    SceneWelcome();

    // Entry and the start-up steps (SceneWelcome.cpp)
    void endOnlineSession();
    void addLogo();
    void addVersionLine();
    void addUpdateButton();
    void addInstallButton();
    void storeOfflineUpdates();
    void stepByStepEvent();
    bool runStep(int number);
    bool showUpdateNotice();
    /// The terms, which must be accepted; then runs after any answer.
    void openTerms(std::function<void()> then);
    bool showInstallNotice();
    void addIcons();
    void addIcon(ax::Vec2 position, std::string_view name, const std::string& pictureUrl, std::function<void()> action);
    bool showFeaturedPage();
    bool checkUpdate();
    bool checkAgreement();
    void exitApp();

    // The panel and the log-in by account (SceneWelcomePanel.cpp)
    void onButtonOnline();
    void addRoles(ax::Node* logo);
    void addPanel();
    void addPanelButtons(ax::Node* panel);
    void addPanelBoxes(ax::Node* panel);
    void onButtonLoginAccount();
    void onButtonRegister();
    void onButtonForgotten();
    CButton* registerButton() const;
    void onRegisterResult(const WebReply& reply);
    void onButtonOtherAccount();
    void onAccountChosen(CSpinnerEx* list, int index);
    void fillBoxes(const std::string& account, const std::string& password, bool readable);

    // The log-in by code and by a browser (SceneWelcomeSignIn.cpp)
    void onButtonLoginCode();
    void askForLoginCode();
    void onLoginCodeResult(const WebReply& reply);
    void onButtonBrowser(LoginKind kind);
    void checkOAuth();
    void onOAuthPoll();
    void onOAuthResult(const std::string& session, const WebReply& reply);
    void onOAuthCancel();
    void stopPolling();
    void sendBrowserLogin(const std::string& id, const std::string& mail);

    // The reply to every log-in (SceneWelcomeReply.cpp)
    void sendLogin(LoginKind kind, const std::function<void(Http::Callback)>& send);
    void onLoginResult();
    void onLoginFailed(const WebReply& reply);

    // The side menu (SceneWelcomeMenu.cpp)
    void onButtonSetting();
    void onMenu(MenuPage* menu, int id);

    /// Of the browser sign-in under way; empty when there is none.
    std::string oauthSession_;
    /// A poll of the browser sign-in is in flight.
    bool oauthPending_ = false;
    /// The log-in in flight repeats the last log-in by code, so its failure opens the panel again.
    bool autoLogin_ = false;
    /// A log-in request is in flight: the panel's buttons wait for its reply.
    bool loginInFlight_ = false;
    int step_ = 0;
    /// The log-in under way; while there is one, the panel and the log-ins by account and by code refuse to start.
    LoginKind loginKind_ = LoginKind::None;
    std::string loginData1_;
    std::string loginData2_;
};
