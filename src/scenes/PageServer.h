#pragma once

#include "net/WSNetwork.h"
#include "platform/engine/scene/Node.h"
#include "scenes/ServerPump.h"

#include <cstdint>
#include <string>
#include <vector>

class BaseScene;
class CButton;
struct WebReply;

/// The online menu's page of game servers. Choosing one connects, signs the member in there and opens the lobby.
/// The page is 900 x 580. Removing it ends an attempt that is under way.
class PageServer : public ax::Node
{
public:
    struct SERVER
    {
        int id = 0;
        /// 255 for the featured look, else one of four.
        uint8_t style = 0;
        /// A tile code, or a number that is none.
        uint8_t emblem = 0;
        bool full = false;
        uint16_t port = 0;
        std::string host;
        std::string info;
    };

    /// Asks for the server list at once. The scene shows the page's toasts, notices and dialogs.
    static PageServer* create(BaseScene* scene);

    const std::vector<SERVER>& getServers() const { return servers_; }
    /// The server's own text, or the one of a server that has none, as when it is empty.
    static std::string serverName(int id);

    /// Ends an attempt under way at once, for a page that is about to slide away; the page starts no other.
    void cancel();
    void onExit() override;

private:
    enum class Slide : uint8_t { Afresh = 0, Next = 1, Previous = 255 };

    explicit PageServer(BaseScene* scene) : scene_(scene), pump_(this, ServerPump::Patience::Half) {}
    bool init() override;

    void layOut();
    void onServerList(const WebReply& reply);
    void readServers(const WebReply& reply);
    void showServers(Slide slide);
    void showDots();
    void updateArrows();
    void slideBy(int steps);
    CButton* getServer(const SERVER& server);
    void showEvent();
    void openArena();

    void onButtonServer(int id);
    void onConnectStatus(WSNetwork* network, WSNetwork::STATUS status, const SERVER& server);
    void handleMessage(const std::string& message);
    void acceptLogin(const std::string& message);
    void refuseLogin(const std::string& message);
    void offerOtherServer(const std::string& message);
    void networkFailed();
    void disconnect();

    BaseScene* scene_;
    ServerPump pump_;
    std::vector<SERVER> servers_;
    int first_ = 0;
    bool connected_ = false;
    bool busy_ = false;
    /// The lobby has taken the connection over.
    bool handedOver_ = false;
    bool leaving_ = false;
    std::string arenaMessage_;
    std::string arenaUrl_;
    ax::Node* panel_ = nullptr;
    CButton* next_ = nullptr;
    CButton* previous_ = nullptr;
};
