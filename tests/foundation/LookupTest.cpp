/*
 * Points the lookup addresses at a local web server and collects what Function passes to the
 * callbacks. Answers arrive while the main loop runs, so the tests call finishRequests before they
 * look at them.
 */
#include "foundation/Configuration.h"
#include "foundation/core/Function.h"
#include "standin/WebServer.h"
#include "support/foundation/FreshInstall.h"
#include "support/network/MainLoop.h"

#include <gmock/gmock.h>

namespace {

class LookupTest : public testing::Test
{
protected:
    // Runs before the members are destroyed, so that no late answer reaches record, which holds
    // this.
    ~LookupTest() override { Function::releaseIPRequests(); }

    FreshInstall install;
    standin::WebServer server;
    MainLoop loop;
    std::vector<std::string> answers;
    const Function::LookupCallback record = [this](const std::string& answer) { answers.push_back(answer); };
};

} // namespace

TEST_F(LookupTest, ReportsTheAddressAndTheCountryToTheNewestCallback)
{
    Configuration::set(Configuration::kIpUrl, server.serveFile("/ip", "192.0.2.7"));
    Configuration::set(Configuration::kCountryUrl, server.serveFile("/country", "tw;Taiwan"));
    // This call brings no callback, but its answer goes to the one set next, so the address is
    // recorded twice. The three requests may finish in any order.
    Function::getIP();
    Function::getIP(record);
    Function::getIPCountry(record);
    loop.finishRequests();
    EXPECT_THAT(answers, testing::UnorderedElementsAre("192.0.2.7", "192.0.2.7", "TW"));
}

TEST_F(LookupTest, CallsNothingWithoutAnAnswerOrAfterTheRelease)
{
    // No address, an empty reply and a missing page.
    for (const std::string& url : {std::string(), server.serveFile("/empty", ""), server.url("/absent")}) {
        Configuration::set(Configuration::kCountryUrl, url);
        Function::getIPCountry(record);
        loop.finishRequests();
    }
    Configuration::set(Configuration::kCountryUrl, server.serveFile("/country", "tw"));
    // A usable answer arrives here, yet the callback from the rounds above must not hear it.
    Function::getIPCountry();
    loop.finishRequests();
    Function::getIPCountry(record);
    Function::releaseIPRequests();
    loop.finishRequests();
    EXPECT_THAT(answers, testing::IsEmpty());
}
