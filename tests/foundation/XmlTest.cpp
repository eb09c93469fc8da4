/*
 * Parses short replies with XmlBasic and reads back status, message and tree, then checks where
 * Configuration finds its values. The lost-session flag and the configuration are shared by the
 * whole process, so tests reset the flag or load again before they rely on them.
 */
#include "foundation/XmlBasic.h"

#include "foundation/Configuration.h"
#include "foundation/HandMadePack.h"
#include "foundation/MemberState.h"
#include "support/files/LogCapture.h"
#include "support/foundation/FreshInstall.h"

#include <gtest/gtest.h>

TEST(Xml, AReplyGivesItsStatusAndItsTree)
{
    XmlBasic reply;
    // One result with code 100 is enough for success, although others say 7 and 5. Element names
    // match in any letter case.
    ASSERT_TRUE(reply.parse(R"(<data><result code="7"/><list n="2"><a>1 &lt; 2</a><b><!-- c -->b</b>late</list>)"
                            R"(<RESULT code="100"/><result Code="5"/><Msg>ok</Msg></data>)"));
    EXPECT_TRUE(reply.succeeded());
    EXPECT_EQ(reply.msg(), "ok");
    EXPECT_EQ(reply.root()->children.size(), 5);

    const XmlNode* list = reply.root()->child("LIST");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->attribute("n"), "2");
    // Text that comes after a child element, here "late", is not counted as the element's text.
    EXPECT_EQ(list->text, "");
    EXPECT_EQ(list->children.at(0).text, "1 < 2");
    EXPECT_EQ(list->children.at(1).text, "b");
}

TEST(Xml, MalformedTextLeavesNoTree)
{
    // Nesting this deep would exhaust the stack of a parser that recurses without a limit.
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<a>";
    for (const std::string& text : {std::string(), std::string("<a><b></a>"), std::string("<!-- -->"), deep}) {
        XmlBasic reply;
        // Gives the object a tree and a success first, so that leftovers of them would be noticed.
        ASSERT_TRUE(reply.parse(R"(<result code="100"/>)"));
        EXPECT_FALSE(reply.parse(text));
        EXPECT_EQ(reply.root(), nullptr);
        EXPECT_FALSE(reply.succeeded());
    }
}

TEST(Xml, ALostSessionStaysLost)
{
    XmlBasic().parse(R"(<result code="-4"/>)");
    // A later success must not clear the flag that code -4 has set.
    XmlBasic().parse(R"(<result code="100"/>)");
    // Reads the flag and resets it in one step, so that later tests do not start with a lost
    // session.
    EXPECT_TRUE(std::exchange(MemberState::sessionLost, false));
}

TEST(Xml, ConvertsTexts)
{
    for (const char* text : {"TRUE", "2"})
        EXPECT_TRUE(XmlHandler::toBool(text)) << text;
    for (const char* text : {"False", "0", "-1", "abc"})
        EXPECT_FALSE(XmlHandler::toBool(text)) << text;
    // 4294967396 is 2^32 + 100, so cutting it to 32 bits would give a plausible but wrong 100.
    EXPECT_EQ(XmlHandler::toInt("4294967396"), INT32_MAX) << "not wrapped around to 100";
    // Reading stops at the first character that is no digit of the base; the ten digits need 40
    // bits.
    EXPECT_EQ(XmlHandler::toInt64("ffffffffff!", 16), 0xFF'FFFF'FFFF);
}

TEST(Configuration, NamesNoHostAsShipped)
{
    const FreshInstall install;
    ASSERT_TRUE(Configuration::load());
    for (const char* key : {"UB1", "IP_URL", "COUNTRY_URL", "REPORT_URL", "OAUTH_GG", "MYCARD", "WEB_RUNTIME_URL"})
        EXPECT_EQ(Configuration::get(key), "") << key;
}

TEST(Configuration, KnowsWhichKeysNameAnAddress)
{
    for (const char* key :
         {"UB1", "UB12", "U01", "U36", "OAUTH_GG", "OAUTH_AP", "MYCARD", "STICKER_URL", "WEB_RUNTIME_URL"})
        EXPECT_TRUE(Configuration::isAddressKey(key)) << key;
    // The numbered names need digits right after their prefix and nothing behind them, and letter
    // case counts.
    for (const char* key : {"UB", "U", "UBx", "UB1 ", "ub1", "XUB1", "Games_Point", "ENVELOPE_KEY", "FACEBOOK_APP_ID"})
        EXPECT_FALSE(Configuration::isAddressKey(key)) << key;
    EXPECT_EQ(Configuration::baseKey(3), "UB3");
}

TEST(Configuration, TheFileGoesBeforeThePackAndTheFirstValueCounts)
{
    const FreshInstall install;
    const LogCapture log;
    install.useOwnResources();
    EXPECT_FALSE(Configuration::load());
    // A failed load also clears the values that were there before.
    EXPECT_EQ(Configuration::get(Configuration::kEnvelopeKey), "");

    install.resources.write("data", packOfOne("data", R"(<data><s key="A">packed</s></data>)"));
    ASSERT_TRUE(Configuration::load());
    EXPECT_EQ(Configuration::get("A"), "packed");

    // An element without a key or without text is passed over, and the element's name does not
    // matter, so "first" is the first usable value for A.
    install.resources.write("data.xml", R"(<d><s>no key</s><s key="A"/><x key="A">first</x><s key="A">second</s></d>)");
    ASSERT_TRUE(Configuration::load());
    EXPECT_EQ(Configuration::get("A"), "first");
}
