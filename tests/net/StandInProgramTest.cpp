#include "support/standin_program/StandInProgram.h"
#include "app/App.h"
#include "app/RemoteSettings.h"
#include "foundation/Configuration.h"
#include "foundation/MemberState.h"
#include "net/HttpData.h"
#include "net/WSNetwork.h"
#include "scenes/LoginReply.h"
#include "scenes/PurchaseOffer.h"
#include "standin/Members.h"
#include "support/foundation/FreshInstall.h"
#include "support/network/MainLoop.h"

#include <regex>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using STATUS = WSNetwork::STATUS;

namespace {

TEST(StandInProgram, ServesTheWebApiAndTheGameServerOnLoopback)
{
    const StandInProgram program;
    // These two checks assert instead of expect, because at("UB1") and the socket connection
    // further down depend on them.
    ASSERT_THAT(program.settings(), testing::Contains(testing::Key("UB1")));
    ASSERT_THAT(program.gameServer(), testing::StartsWith("ws://127.0.0.1:"));

    FreshInstall install;
    MainLoop loop;
    MemberState::loginKey.clear();
    App::deviceId = "device";
    Configuration::set("UB1", program.settings().at("UB1"));
    HttpData::init();
    std::string reply;
    HttpData::loginAccount(standin::Members::kDemoAccount, standin::Members::kDemoPassword,
                           [&](bool, std::string_view body) { reply = body; });
    loop.finishRequests();
    EXPECT_THAT(reply, HasSubstr("<result code=\"100\""));

    WSNetwork::startup();
    std::vector<STATUS> statuses;
    WSNetwork* network = WSNetwork::acquire();
    network->connect(program.gameServer(), [&](WSNetwork*, STATUS status) { statuses.push_back(status); });
    // Whatever status comes first ends this wait, a failure too; the ElementsAre check at the end
    // tells them apart.
    loop.runUntil([&] { return !statuses.empty(); });
    // The hex escape stops at the "h", which is no hex digit. A text that began with a letter from
    // a to f would be swallowed by it. awaitHeard() gives the 0x01 separator back as "|".
    EXPECT_TRUE(network->send("5e0\x01hello"));
    EXPECT_EQ(program.awaitHeard("5e0"), "5e0|hello");
    network->close();
    loop.runUntil([&] { return statuses.size() > 1; });
    EXPECT_THAT(statuses, ElementsAre(STATUS::OPEN, STATUS::CLOSED));
    WSNetwork::shutdown();
}

/// What the online menu is given to show after that account's log-in: the registration, the character on offer, the
/// referral bonuses that wait and the rating prompt, in that order.
struct MenuOffers
{
    bool registration = false;
    bool characterOnOffer = false;
    int referralBonuses = 0;
    bool rating = false;

    // Compares all the members, so a new field joins the comparison by itself, but has to be added
    // to PrintTo() by hand.
    bool operator==(const MenuOffers&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MenuOffers. A full set of offers prints as {1, 1, 3, 1}.
void PrintTo(const MenuOffers& offers, std::ostream* out)
{
    *out << "{" << offers.registration << ", " << offers.characterOnOffer << ", " << offers.referralBonuses << ", "
         << offers.rating << "}";
}

TEST(StandInProgram, OnlyTheShowcaseAccountsLogInBringsEveryOfferAndPromptOfTheOnlineMenu)
{
    const StandInProgram program;
    FreshInstall install;
    MainLoop loop;
    App::deviceId = "device";
    Configuration::set("UB1", program.settings().at("UB1"));
    HttpData::init();
    const auto offersAfterLogIn = [&](const char* account) {
        // Clears what an earlier account's log-in may have left, so that its values are not
        // counted for this one.
        MemberState::loginKey.clear();
        App::referrer = false;
        App::myReferrerId.clear();
        RemoteSettings::showRating = false;
        std::string reply;
        HttpData::loginAccount(account, standin::Members::kDemoPassword,
                               [&](bool, std::string_view body) { reply = body; });
        loop.finishRequests();
        EXPECT_TRUE(readLoginReply(reply)) << account;
        // referralBonuses is not named here and so starts at 0, which stands unless the query
        // below finds a count.
        MenuOffers offers{.registration = MemberState::registerPrompt,
                          .characterOnOffer = MemberState::purchaseOfferState == PurchaseOffer::Offered,
                          .rating = RemoteSettings::showRating};
        if (App::referrer && !App::myReferrerId.empty()) {
            std::string count;
            HttpData::referrer(3, App::myReferrerId, [&](bool, std::string_view body) { count = body; });
            loop.finishRequests();
            // The match refers into count instead of copying from it, so count must stay alive and
            // unchanged until found[1] is read. "<count>3</count>" gives 3.
            std::smatch found;
            if (std::regex_search(count, found, std::regex("<count>([0-9]+)</count>")))
                offers.referralBonuses = std::stoi(found[1]);
        }
        return offers;
    };
    EXPECT_EQ(offersAfterLogIn(standin::Members::kDemoAccount), MenuOffers{});
    EXPECT_EQ(offersAfterLogIn(standin::Members::kSecondAccount), MenuOffers{});
    // The parentheses keep the preprocessor from splitting the braced list at its commas into
    // extra macro arguments.
    EXPECT_EQ(offersAfterLogIn(standin::Members::kShowcaseAccount), (MenuOffers{true, true, 3, true}));
}

} // namespace
