#include "platform/engine/http/Downloader.h"
#include "platform/engine/http/WebSocket.h"

#include "platform/desktop/Process.h"
#include "standin/SocketServer.h"
#include "standin/WebServer.h"
#include "support/desktop/ScopedEnvironment.h"
#include "support/files/TempFolder.h"
#include "support/network/MainLoop.h"

#include <gmock/gmock.h>

#include <atomic>

using namespace ax::network;
using namespace std::chrono_literals;
using standin::WebReply;

namespace {

class HttpClientTest : public testing::Test
{
protected:
    // The callback gets only a reference, so the response is copied, and the local that takes the
    // copy has to outlive the callback.
    HttpResponse fetch(HttpRequest request)
    {
        std::optional<HttpResponse> answer;
        client.send(std::move(request), [&](HttpResponse& response) { answer = response; });
        loop.runUntil([&] { return answer.has_value(); });
        return *answer;
    }

    standin::WebServer server;
    MainLoop loop;
    HttpClient& client = *HttpClient::getInstance();
};

TEST_F(HttpClientTest, ASilentServerHoldsUpNeitherOtherRequestsNorTheExit)
{
    server.serve("/silent", WebReply::silence());
    // The callback holds a copy of this pointer, so the count is 2 for as long as the client keeps
    // the callback. The hour's timeout stops the request from ending by itself.
    const auto held = std::make_shared<int>();
    client.send({.url = server.url("/silent"), .timeoutSeconds = 3600}, [held](HttpResponse&) { FAIL(); });

    // The length is given because the text contains a zero byte: read as a C string it would end
    // after "a".
    const std::string bytes("a\0b", 3);
    EXPECT_EQ(fetch({.url = server.serveFile("/file", bytes)}).body.text(), bytes);
    EXPECT_EQ(fetch({.url = server.url("/silent"), .timeoutSeconds = 1}).status, 0);

    client.shutdown();
    // Back from 2 to 1: the shutdown has dropped the callback without calling it.
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(HttpClientTest, SpeaksOnlyHttpAlsoAfterARedirection)
{
    const TempFolder folder;
    const std::string localFile = "file://" + folder.write("secret", "secret");
    server.serve("/moved", WebReply{.status = 302, .location = server.serveFile("/new", "here")});
    server.serve("/trap", WebReply{.status = 302, .location = localFile});

    EXPECT_EQ(fetch({.url = server.url("/moved")}).body.text(), "here");
    for (const std::string& url : {localFile, server.url("/trap"), std::string(), std::string("http://")}) {
        const HttpResponse response = fetch({.url = url});
        EXPECT_EQ(response.status, 0) << url;
        EXPECT_TRUE(response.body.empty()) << url;
    }
}

TEST_F(HttpClientTest, ADestroyedDownloaderReportsNothingMore)
{
    auto downloader = std::make_unique<Downloader>();
    std::vector<std::string> reports;
    downloader->onTaskError = [&] { reports.emplace_back("error"); };
    downloader->onDataTaskSuccess = [&](ax::Data& data) {
        reports.emplace_back(data.text());
        // Has to come last, since it may destroy the very handler that is running, along with its
        // captures.
        downloader.reset();
    };
    downloader->createDownloadDataTask(server.url("/missing"));
    loop.finishRequests();
    // Both are asked for before the loop turns again. The first success destroys the downloader,
    // so a second "picture" would show that the other download still reported.
    downloader->createDownloadDataTask(server.serveFile("/a", "picture"));
    downloader->createDownloadDataTask(server.url("/a"));
    loop.finishRequests();

    EXPECT_THAT(reports, testing::ElementsAre("error", "picture"));
}

TEST_F(HttpClientTest, AnUntrustedCertificateIsRefused)
{
    const TempFolder folder;
    const standin::TlsFiles tls{folder.path("cert.pem"), folder.path("key.pem")};
    ASSERT_TRUE(runProgram({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=test", "-addext",
                            "subjectAltName=IP:127.0.0.1", "-out", tls.certificate, "-keyout", tls.key}));
    standin::WebServer secure(tls);
    // Waits for `onError` even when the certificate is accepted, because a plain web server does
    // not complete the upgrade.
    const auto tryWebSocket = [&](const std::string& host) {
        std::atomic<bool> failed = false;
        const WebSocket socket("wss://" + host + ":" + std::to_string(secure.port()), 5s,
                               {.onError = [&] { failed = true; }});
        loop.runUntil([&] { return failed.load(); });
    };

    EXPECT_EQ(fetch({.url = secure.serveFile("/a", "text")}).status, 0);
    tryWebSocket("127.0.0.1");
    EXPECT_TRUE(secure.requests().empty());

    // Once it is trusted the upgrade request gets through, but only under the name that the certificate bears.
    const ScopedEnvironment trust("SSL_CERT_FILE", tls.certificate.c_str());
    tryWebSocket("localhost");
    EXPECT_TRUE(secure.requests().empty());
    tryWebSocket("127.0.0.1");
    EXPECT_EQ(secure.requests().size(), 1U);
}

TEST(WebSocket, KeepsPingingWhileOpen)
{
    std::atomic<int> pings = 0;
    const standin::SocketServer server({.onPing = [&](int) { ++pings; }});
    // Destroying the socket at the end of the test has to stay silent too, as either handler would
    // fail the test.
    const WebSocket socket(server.url(), 10ms, {.onOpen = [] {}, .onClose = [] { FAIL(); }, .onError = [] { FAIL(); }});
    MainLoop().runUntil([&] { return pings >= 3; });
}

// Its owner learns of the end in `onClose`, and until then may still take the connection for open.
TEST(WebSocket, RefusesToSendOnceItHasEnded)
{
    standin::SocketServer server({.onOpen = [&](int client) { server.drop(client); }});
    std::atomic<WebSocket*> self = nullptr;
    // The connection may open before the socket is made.
    const auto sendOn = [&](const char* text) {
        while (!self)
            std::this_thread::yield();
        return self.load()->send(text);
    };
    // -1 means "not tried yet", which keeps a refused send, 0, apart from one that has not
    // happened.
    std::atomic<int> sentWhileOpen = -1;
    std::atomic<int> sentAtTheEnd = -1;
    const auto socket = std::make_unique<WebSocket>(server.url(), 5s,
                                                    WebSocket::Handlers{
                                                        .onOpen = [&] { sentWhileOpen = sendOn("open"); },
                                                        .onMessage = [](const std::string&) {},
                                                        .onClose = [&] { sentAtTheEnd = sendOn("closed"); },
                                                        .onError = [] { FAIL(); },
                                                    });
    // Releases a handler that waits in `sendOn`. The handlers cannot run on this thread, or that
    // wait would not end.
    self = socket.get();
    MainLoop().runUntil([&] { return sentAtTheEnd >= 0; });
    EXPECT_EQ(sentWhileOpen, 1);
    EXPECT_EQ(sentAtTheEnd, 0);
}

} // namespace
