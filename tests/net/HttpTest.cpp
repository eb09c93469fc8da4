#include "net/NetTest.h"

#include "foundation/core/Function.h"
#include "net/CDownload.h"

using standin::WebReply;
using testing::ElementsAre;

namespace {

using HttpTest = NetTest;

TEST_F(HttpTest, TriesEachBaseInTurnAndReportsOnce)
{
    api.server().serve("/silent/" + Configuration::get("U14"), WebReply::silence());
    // Nothing is served under the first base, the second stays silent and the third works, so
    // three requests must end in a single reply.
    Configuration::set("UB1", api.server().url("/missing/"));
    Configuration::set("UB2", api.server().url("/silent/"));
    Configuration::set("UB3", api.baseUrl());
    HttpData::init();
    api.answer("U14", standin::resultXml("<news/>"));

    EXPECT_GT(HttpData::getNews(keepReply()), 0);
    loop.finishRequests();
    EXPECT_THAT(replies, ElementsAre(Reply{true, "<result code=\"100\"><news/></result>"}));
    const auto requests = api.server().requests();
    ASSERT_EQ(requests.size(), 3U);
    // The last base gets the same fields as the first.
    EXPECT_EQ(requests[0].fields, requests[2].fields);
}

TEST_F(HttpTest, BodiesAreDecipheredWhereTheyCanBe)
{
    // Plain XML passes unchanged, enciphered text is opened, and an empty body still counts as
    // success. Status 500 is a failure that keeps its body.
    const std::pair<WebReply, Reply> cases[] = {
        {{.body = "<result code=\"1\"/>"}, {true, "<result code=\"1\"/>"}},
        {{.body = Function::encrypt("secret")}, {true, "secret"}},
        {{.body = "<?xml version=\"1.0\"?><a/>"}, {true, "<?xml version=\"1.0\"?><a/>"}},
        {{}, {true, ""}},
        {{.status = 500, .body = "sorry"}, {false, "sorry"}},
    };
    for (const auto& [sent, expected] : cases) {
        replies.clear();
        api.misbehave("U14", sent);
        HttpData::getNews(keepReply());
        loop.finishRequests();
        EXPECT_THAT(replies, ElementsAre(expected)) << sent.body;
    }
}

TEST_F(HttpTest, ACallbackMaySendTheNextRequest)
{
    HttpData::getNews([this](bool success, std::string_view body) {
        keepReply()(success, body);
        HttpData::getPoint(keepReply());
    });
    loop.runUntil([&] { return replies.size() == 2; });
    const auto calls = api.calls();
    ASSERT_EQ(calls.size(), 2U);
    EXPECT_EQ(calls[0].key + " " + calls[1].key, "U14 U30");
}

TEST_F(HttpTest, WithoutAnAddressTheFailureStillComesOnTheMainThread)
{
    Configuration::set("UB1", "");
    HttpData::init();
    // The calling thread gets -1 at once, but the callback waits for loop.step(), as keepReply()
    // was made on the main thread and checks that it runs there.
    std::thread([callback = keepReply()] { EXPECT_EQ(HttpData::getBroadcast(callback), -1); }).join();
    EXPECT_EQ(HttpData::logout(), -1);
    EXPECT_TRUE(replies.empty());
    loop.step();
    EXPECT_THAT(replies, ElementsAre(Reply{false, ""}));
}

TEST_F(HttpTest, ADownloadMayStartTheNextFromItsCallback)
{
    const std::string page = api.server().serveFile("/page", "terms");
    CDownload download;
    EXPECT_FALSE(download.startDownload(page, false, 10));
    download.onResult = [&](CDownload* self, bool success, std::string_view bytes) {
        keepReply()(success, bytes);
        // The size check ends the chain after one more download. The address is split at its first
        // question mark, so a=1?b becomes the POST body.
        if (replies.size() == 1)
            self->startDownload(page + "?a=1?b", true, 10);
    };
    api.server().serve("/gone", WebReply{.status = 404, .body = "not found"});
    EXPECT_TRUE(download.startDownload(api.server().url("/gone?q=1"), false, 10));
    EXPECT_FALSE(download.startDownload(page, false, 10));
    loop.finishRequests();

    EXPECT_THAT(replies, ElementsAre(Reply{false, ""}, Reply{true, "terms"}));
    const auto requests = api.server().requests();
    EXPECT_EQ(requests.at(0).fields.at("q"), "1");
    EXPECT_EQ(requests.at(1).method + " " + requests.at(1).body, "POST a=1?b");
}

TEST_F(HttpTest, ACancelledDownloadDropsItsResultAndTheNextMayStartAtOnce)
{
    api.server().serve("/slow", WebReply{.body = "late", .delay = std::chrono::hours(1)});
    const std::string page = api.server().serveFile("/page", "terms");
    CDownload download;
    download.onResult = [&](CDownload*, bool success, std::string_view bytes) { keepReply()(success, bytes); };
    ASSERT_TRUE(download.startDownload(api.server().url("/slow"), false, 10));
    // Waits until the request has reached the server, so that cancel() meets a download under way.
    while (api.server().requests().empty())
        std::this_thread::yield();
    download.cancel();
    EXPECT_FALSE(download.isDownloading());
    EXPECT_TRUE(download.startDownload(page, false, 10));
    // The held answer is released after the new download has begun, so a late result would show up
    // beside "terms".
    api.server().releaseDelayed();
    loop.finishRequests();
    EXPECT_THAT(replies, ElementsAre(Reply{true, "terms"}));
}

TEST_F(HttpTest, ADestroyedDownloadDropsItsResult)
{
    auto download = std::make_unique<CDownload>();
    download->onResult = [](CDownload*, bool, std::string_view) { FAIL(); };
    download->startDownload(api.server().serveFile("/page", "terms"), false, 10);
    while (api.server().requests().empty())
        std::this_thread::yield();
    download.reset();

    // Another request keeps the loop running, which gives a result of the destroyed download the
    // chance to show itself.
    HttpData::getNews(keepReply());
    loop.finishRequests();
    EXPECT_EQ(replies.size(), 1U);
}

} // namespace
