// The online profile: the member information with its cache, the records, the best hands and the chart, and the change
// of account name and password.

#include "assets/Global.h"
#include "assets/UploadRole.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Text.h"
#include "member/DialogCropImage.h"
#include "member/DialogMemberConnect.h"
#include "platform/engine/text/Label.h"
#include "platform/engine/ui/EditBox.h"
#include "platform/engine/ui/TableView.h"
#include "scenes/RememberedAccounts.h"
#include "support/game/Game.h"
#include "widgets/CButton.h"
#include "widgets/CScrollText.h"
#include "widgets/crop/CropImage.h"
#include "widgets/pictures/CDownloadSprite.h"
#include "widgets/pictures/PictureCache.h"
#include "widgets/pictures/PictureFiles.h"

#include <fmt/format.h>

using namespace testing;
using Page = DialogMemberConnect::Page;

namespace {

class MemberProfile : public Test
{
protected:
    MemberProfile()
    {
        // What the online menu shows of the member, which the profile keeps up to date.
        menuName = CScrollText::create({20, 600, 300, 50}, false);
        // The same name as the label in the real menu, by which it can be found.
        menuName->setName("nicknamescene");
        game.scene()->addChild(menuName);
        game.logIn();
    }

    void open(Page page)
    {
        auto* dialog = DialogMemberConnect::createDialog(game.scene(), page);
        // Set before the dialog opens, so that no result is missed. The list collects the results
        // of all dialogs of a test.
        dialog->onResult = [this](DialogMemberConnect*, DialogResult result) { results.push_back(result); };
        game.open(dialog);
        game.awaitReplies();
        game.advance(0.4f);
    }

    void close()
    {
        game.click("back");
        game.waitUntilNoDialog();
    }

    std::vector<std::string> pageTexts(std::string_view page) { return game.texts(game.find(page)); }
    std::vector<std::string> recordTexts() { return game.texts(game.find("recordtable")); }

    uint32_t secondMember() { return game.standIn().members.findByAccount(standin::Members::kSecondAccount)->id; }

    /// The buttons that the focus pointer shows, one tap of the key after another.
    std::vector<std::string> focusPath(KeyCode key, int taps)
    {
        std::vector<std::string> path;
        for (int tap = 0; tap < taps; ++tap) {
            game.hold(key, 0.15f);
            const ax::Vec2 tip = game.find("focusPointer")->getPosition();
            for (ax::Node* node : game.find("memberConnect")->getAllChildren(true)) {
                // A widget counts as focused when its centre, in world coordinates, lies less than
                // one unit from the pointer. Two widgets at one spot would add two names, and a
                // tap that hits none leaves the path shorter than the number of taps.
                if (dynamic_cast<ax::ui::Widget*>(node) &&
                    node->convertToWorldSpace(node->getCenter()).distance(tip) < 1)
                    path.push_back(node->getName());
            }
        }
        return path;
    }

    Game game{{.server = true}};
    std::vector<DialogResult> results;
    // Owned by the scene, so it is valid only as long as that scene lives.
    CScrollText* menuName = nullptr;
};

} // namespace

TEST_F(MemberProfile, ShowsTheServersRowsChartAndBestHands)
{
    open(Page::Info);
    game.screenshot("member-info");
    // The history runs from 116000 to 128000.
    EXPECT_THAT(pageTexts("page1"), IsSupersetOf(std::vector<std::string>{"demo", "128000", "116000", "122000",
                                                                          localized("member_chart", 5)}));
    // Two flowers, a kong of four, a set of three and a pair.
    EXPECT_EQ(game.find("page1/card")->getChildrenCount(), 2u + 4 + 3 + 2 + 1);
    // The time is black with a grey shadow below and to the right, and no outline.
    const auto* time = game.find<ax::Label>("page1/card/time");
    EXPECT_EQ(time->getTextColor(), ax::Color4B::BLACK);
    EXPECT_EQ(time->getStyle().outline, 0);
    EXPECT_EQ(time->getStyle().shadowOffset, ax::Vec2(2, -2));
    EXPECT_EQ(time->getColors().shadow, ax::Color4B(88, 88, 88, 255));
    EXPECT_FALSE(game.find<CButton>("cardprev")->isEnabled());
    // The member has two hands, so one step goes from the first, with nothing before it, to the
    // last, with nothing after it.
    game.click("cardnext");
    EXPECT_TRUE(game.find<CButton>("cardprev")->isEnabled());
    EXPECT_FALSE(game.find<CButton>("cardnext")->isEnabled());
    // A flower and three tiles and a pair, with no sets.
    EXPECT_EQ(game.find("page1/card")->getChildrenCount(), 1u + 5 + 1);

    game.click("tab2");
    game.advance(0.5f);
    game.screenshot("member-record");
    EXPECT_THAT(recordTexts(), IsSupersetOf(std::vector<std::string>{"Hands", "212", "Best score", "36 tai"}));
    EXPECT_THAT(recordTexts(), Not(Contains(localized("member_referrer"))));

    game.click("tab1");
    // A second way to the characters, reached from the first page, hence the return to its tab.
    game.click("rolekey");
    EXPECT_TRUE(game.find("page3")->isVisible());
}

TEST_F(MemberProfile, TheKeysTakeTheNameFramesButtonFirstThenTheBackButtonAndTheTabs)
{
    // The ten taps pass nine different stops and come back to the first, which shows that the
    // focus goes round.
    open(Page::Account);
    // The page numbers its boxes from 1 as well: at each number the one higher on screen comes first. The first press
    // goes to the first, and the tab of the page shown is off.
    EXPECT_THAT(focusPath(KeyCode::KEY_RIGHT_ARROW, 10),
                ElementsAre("account", "change", "back", "password", "tab1", "confirmpwd", "tab2", "updateaccpwd",
                            "tab3", "account"));
}

TEST_F(MemberProfile, MalformedEntriesAndNamelessRowsAreLeftOut)
{
    game.standIn().members.update(standin::Members::kDemoId, [](standin::Member& member) {
        // Entries are separated by &. The first two lack a complete hand and the third is empty;
        // the last has three tiles and neither flowers nor sets.
        member.bestCards = "1@2&1@2@3-4&&1766966400@8@--11,12,13";
        // The values are hexadecimal, so "a" is 10, and the empty ones are dropped. Three points
        // remain; the chart's scale runs from 5 to 10, with 7 as the whole-number middle.
        member.pointTrack = "a,a,5,,";
        member.records = {{"", "hidden"}, {"Wins", "3"}};
    });
    // A global that adds a row of its own below the server's. It is cleared again further down,
    // because other tests expect no such row.
    App::referrerId = "R777";
    open(Page::Record);
    EXPECT_THAT(recordTexts(), ElementsAre("Wins", "3", localized("member_referrer"), "R777"));
    App::referrerId.clear();
    game.click("tab1");
    EXPECT_THAT(pageTexts("page1"),
                IsSupersetOf(std::vector<std::string>{"10", "5", "7", localized("member_chart", 3)}));
    // Only the last entry is a hand: both arrows stay off.
    EXPECT_FALSE(game.find<CButton>("cardprev")->isEnabled());
    EXPECT_FALSE(game.find<CButton>("cardnext")->isEnabled());
    // Three tiles and the time.
    EXPECT_EQ(game.find("page1/card")->getChildrenCount(), 3u + 1);
}

TEST_F(MemberProfile, AReopeningReadsTheCacheUntilAnotherMemberSignsIn)
{
    open(Page::Record);
    close();
    open(Page::Record);
    // Still one call after two openings: the second was filled from the cache.
    EXPECT_EQ(game.server().calls("U25").size(), 1u);
    EXPECT_THAT(recordTexts(), Contains("212"));
    close();

    // Gives the second member different rows, so that cached ones of the first would be noticed.
    game.standIn().members.update(secondMember(), [](standin::Member& member) { member.records = {{"Hands", "9"}}; });
    game.logIn(secondMember());
    open(Page::Record);
    EXPECT_EQ(game.server().calls("U25").size(), 2u);
    EXPECT_THAT(recordTexts(), ElementsAre("Hands", "9"));
}

TEST_F(MemberProfile, ClosesOnceWhateverIsPressed)
{
    open(Page::Account);
    // The reference keeps the button alive for the later press, whatever becomes of the dialog in
    // between.
    const ax::RefPtr<CButton> send = game.find<CButton>("updateaccpwd");
    ASSERT_TRUE(send);
    game.clickRepeatedly(game.find("back"));
    game.press(KeyCode::KEY_ESCAPE);
    // The page's buttons slide out with it, and can still be pressed on the way.
    send->simulateClick();
    game.waitUntilNoDialog();
    // Repeated clicks and Escape together still yield a single result.
    EXPECT_THAT(results, ElementsAre(DialogResult::Cancel));
    EXPECT_THAT(game.server().calls("U03"), IsEmpty());
}

TEST_F(MemberProfile, AFailedReplyLeavesThePagesEmpty)
{
    game.server().answer("U25", standin::refusalXml("No"));
    open(Page::Record);
    EXPECT_THAT(recordTexts(), IsEmpty());
    close();
    // A failed reply must not be cached: the next opening asks again and shows this row.
    game.server().answer("U25", standin::resultXml(R"(<record name="Hands">4</record>)"));
    open(Page::Record);
    EXPECT_THAT(recordTexts(), ElementsAre("Hands", "4"));
}

TEST_F(MemberProfile, ALostSessionLeadsToTheLogIn)
{
    // A new key makes the one of the game stale.
    game.standIn().members.logIn(standin::Members::kDemoId);
    open(Page::Info);
    game.awaitScene(SceneId::Welcome);
}

TEST_F(MemberProfile, ANewAccountIsCheckedCleanedAndRemembered)
{
    // Remembered in capitals, while the member's account is in small letters. The rename must
    // still recognise the entry, or the list would end up with two.
    RememberedAccounts::remember("DEMO", standin::Members::kDemoPassword);
    open(Page::Account);
    game.screenshot("member-account");
    // Sets all three boxes each time, so that nothing of an earlier attempt remains.
    const auto fill = [this](const char* account, const char* password, const char* confirmation) {
        game.find<ax::ui::EditBox>("account")->setText(account);
        game.find<ax::ui::EditBox>("password")->setText(password);
        game.find<ax::ui::EditBox>("confirmpwd")->setText(confirmation);
        game.click("updateaccpwd");
    };
    // Five spaces would be long enough for a name, but are trimmed before counting. Names of 3 and
    // 13 characters and passwords of 5 and 13 lie just outside the limits. An empty name is
    // accepted when a password is given, so those rows are refused for the password alone.
    const std::tuple<const char*, const char*, const char*, const char*> refusals[] = {
        {"     ", "", "", "member_accpwd_accerr1"},
        {"abc", "", "", "member_accpwd_accerr1"},
        {"abcdefghijklm", "", "", "member_accpwd_accerr1"},
        {"", "12345", "12345", "member_accpwd_accerr2"},
        {"", "1234567890123", "1234567890123", "member_accpwd_accerr2"},
        {"", "123456", "123457", "member_accpwd_accerr3"},
    };
    for (const auto& [account, password, confirmation, refusal] : refusals) {
        fill(account, password, confirmation);
        EXPECT_EQ(game.takeToast(), localized(refusal)) << account << password;
    }
    EXPECT_THAT(game.server().calls("U03"), IsEmpty());

    // The outer spaces are trimmed and the angle signs become full-width, which leaves six
    // characters.
    fill(" 麻將<高手> ", "secret1", "secret1");
    game.awaitReplies();
    ASSERT_EQ(game.server().calls("U03").size(), 1u);
    EXPECT_EQ(game.server().calls("U03")[0].text("acc"), "麻將＜高手＞");
    EXPECT_EQ(game.takeToast(), localized("member_update_success"));
    EXPECT_EQ(MemberState::account, "麻將＜高手＞");
    EXPECT_EQ(menuName->getString(), "麻將＜高手＞");
    // One entry, not two: the remembered account was renamed in place.
    EXPECT_THAT(RememberedAccounts::list(), ElementsAre(Field(&AccountHistoryEntry::account, "麻將＜高手＞")));
    EXPECT_EQ(RememberedAccounts::list()[0].password, "secret1");
    EXPECT_EQ(game.standIn().members.find(standin::Members::kDemoId)->password, "secret1");
    // The button has to work again once the reply is in.
    EXPECT_TRUE(game.find<CButton>("updateaccpwd")->isEnabled());
}

TEST_F(MemberProfile, ARefusedChangeKeepsEverythingAndAllowsAnother)
{
    open(Page::Account);
    game.find<ax::ui::EditBox>("account")->setText(standin::Members::kSecondAccount);
    // The second press comes while the change is on its way, however quickly the server would answer.
    game.server().holdBack("U03");
    game.click("updateaccpwd");
    game.click("updateaccpwd");
    // Waits until the first request has reached the server; only then is the reply released.
    game.awaitUntil([this] { return !game.server().calls("U03").empty(); });
    game.server().holdBack("U03", false);
    game.server().server().releaseDelayed();
    game.awaitReplies();
    EXPECT_EQ(game.server().calls("U03").size(), 1u);
    EXPECT_EQ(game.takeToast(), "That name is taken.");
    EXPECT_EQ(MemberState::account, standin::Members::kDemoAccount);
    // The refused name is still in its box, so this press sends a second request. It shows that a
    // refusal ends the lock on further changes.
    game.click("updateaccpwd");
    game.awaitReplies();
    EXPECT_EQ(game.server().calls("U03").size(), 2u);
}

TEST_F(MemberProfile, ANewNameAndPasswordRewriteOnlyTheMembersRememberedEntry)
{
    // Remembered in this order, the accounts take slots 1, 2 and 3, which puts the member's own in
    // slot 2.
    RememberedAccounts::remember("neighbour", "secret9");
    RememberedAccounts::remember("DEMO", standin::Members::kDemoPassword);
    RememberedAccounts::remember("first", "secret8");
    // An entry of a record from another device, whose password only its owner there can open.
    ProfileSqlite& profile = Game::profile();
    profile.setString("Account4", "moved");
    profile.setString("Password4", "sealed on another device");
    profile.setInt64("LastLogin4", 1700000000);
    // Slot 4 was written by hand, so the count must be raised for it to be included.
    profile.setInt("SaveCount", 4);
    /// The row of a key as it lies in the file.
    const auto storedRow = [&profile](const std::string& key) {
        std::string script;
        EXPECT_TRUE(profile.dumpSql(script));
        // The dump writes keys as hexadecimal bytes, so SaveCount is searched as
        // 53617665436F756E74. The closing quote makes the match exact: Account1 does not find
        // Account10.
        const std::string start = fmt::format("VALUES (CAST(X'{}' AS TEXT),", toUpperCopy(toHex(key)));
        for (const std::string& line : splitString(script, "\n")) {
            if (line.find(start) != std::string::npos)
                return line;
        }
        return std::string();
    };
    // Ends up with ten keys: the count, and three for each of the slots 1, 3 and 4.
    std::vector<std::string> untouchedKeys = {"SaveCount"};
    for (const int number : {1, 3, 4}) {
        for (const char* key : {"Account", "Password", "LastLogin"})
            untouchedKeys.push_back(fmt::format("{}{}", key, number));
    }
    std::vector<std::string> rowsBefore;
    // Both lists are built in the order of the keys, so they can be compared as a whole.
    std::ranges::transform(untouchedKeys, std::back_inserter(rowsBefore), storedRow);
    const std::string timeBefore = storedRow("LastLogin2");

    open(Page::Account);
    game.find<ax::ui::EditBox>("account")->setText("Renamed1");
    game.find<ax::ui::EditBox>("password")->setText("secret2");
    game.find<ax::ui::EditBox>("confirmpwd")->setText("secret2");
    game.click("updateaccpwd");
    game.awaitReplies();
    EXPECT_EQ(game.takeToast(), localized("member_update_success"));

    std::vector<std::string> rowsAfter;
    std::ranges::transform(untouchedKeys, std::back_inserter(rowsAfter), storedRow);
    EXPECT_EQ(rowsAfter, rowsBefore);
    // Even in the member's own slot only name and password change; the time of the last log-in
    // stays.
    EXPECT_EQ(storedRow("LastLogin2"), timeBefore);
    EXPECT_EQ(profile.getString("Account2"), "Renamed1");
    // The entry "moved" is not listed, as its password cannot be opened here, yet the comparison
    // above shows that its rows were kept.
    EXPECT_THAT(RememberedAccounts::list(),
                ElementsAre(FieldsAre("first", "secret8", _), FieldsAre("Renamed1", "secret2", _),
                            FieldsAre("neighbour", "secret9", _)));
}

TEST_F(MemberProfile, AMemberWithoutPasswordGetsNoPasswordBoxes)
{
    // Set before the dialog is created, because the page is built without password boxes for this
    // kind of log-in.
    MemberState::loginKind = LoginKind::Google;
    open(Page::Account);
    EXPECT_TRUE(game.find("page4/account"));
    EXPECT_FALSE(game.find("page4/password"));
}

namespace {

// Opens the profile on the page of characters, with a sprite in the scene that stands for the
// menu's avatar.
class MemberRoles : public MemberProfile
{
protected:
    MemberRoles()
    {
        // Set before open(), because the page is filled from this list.
        MemberState::availableRoleIds = {1, 2, 3, 4, 5};
        avatar = ax::Sprite::create();
        avatar->setName("icon");
        avatar->setAnchorPoint(ax::Vec2::ANCHOR_BOTTOM_LEFT);
        avatar->setPosition(13, 14);
        avatar->setContentSize({95, 94});
        game.scene()->addChild(avatar);
        open(Page::Role);
    }

    // Each icon carries its role id as its tag and hangs in a row of the table. Null means that
    // the table shows no such role.
    ax::Node* roleIcon(int roleId)
    {
        auto* table = game.find<ax::extension::TableView>("roletable");
        for (ax::Node* row : table->getContainer()->getChildren()) {
            if (ax::Node* icon = row->getChildByTag(roleId))
                return icon;
        }
        return nullptr;
    }

    // Looks only at the roles in availableRoleIds, each of which needs an icon in the table. A
    // chosen uploaded picture is not among them and therefore gives an empty list.
    std::vector<int> markedRoles()
    {
        std::vector<int> marked;
        for (const int roleId : MemberState::availableRoleIds) {
            if (roleIcon(roleId)->getChildByName("frame"))
                marked.push_back(roleId);
        }
        return marked;
    }

    // Owned by the scene and replaced when the character changes. After that only its address may
    // be compared, as the sprite may be gone.
    ax::Sprite* avatar = nullptr;
};

} // namespace

TEST_F(MemberRoles, AChosenCharacterIsSentMarkedAndShown)
{
    game.screenshot("member-roles");
    EXPECT_THAT(markedRoles(), ElementsAre(1));
    // Neither the character already in use nor a point beside its icon leads to a request.
    game.click(roleIcon(1));
    game.click(Game::centerOf(roleIcon(1)) + ax::Vec2(121, 0));
    EXPECT_THAT(game.server().calls("U03"), IsEmpty());

    game.click(roleIcon(3));
    game.awaitReplies();
    ASSERT_EQ(game.server().calls("U03").size(), 1u);
    EXPECT_EQ(game.server().calls("U03")[0].text("role"), "3");
    EXPECT_EQ(MemberState::roleId, 3);
    EXPECT_THAT(markedRoles(), ElementsAre(3));
    EXPECT_EQ(game.text("rolename"), localized("nickname3"));
    // The avatar is exchanged for a new node under the same name, not changed in place.
    EXPECT_NE(game.scene()->getChildByName("icon"), avatar);
    EXPECT_EQ(game.standIn().members.find(standin::Members::kDemoId)->role, 3);
}

TEST_F(MemberRoles, ARefusalKeepsTheCharacterAndOneChangeIsInFlight)
{
    game.server().answer("U03", standin::refusalXml("Not yours"));
    // Keeps the first change on its way while the second character is clicked.
    game.server().holdBack("U03");
    game.click(roleIcon(2));
    // The second click must come after the first request has reached the server, or the test would
    // not prove that one was in flight.
    game.awaitUntil([this] { return !game.server().calls("U03").empty(); });
    game.click(roleIcon(4));
    game.server().server().releaseDelayed();
    game.awaitReplies();
    EXPECT_EQ(game.server().calls("U03").size(), 1u);
    EXPECT_EQ(game.takeToast(), "Not yours");
    EXPECT_EQ(MemberState::roleId, 1);
    EXPECT_THAT(markedRoles(), ElementsAre(1));
    EXPECT_EQ(game.scene()->getChildByName("icon"), avatar);
}

TEST_F(MemberRoles, ACharacterTouchedWhileTheProfileSlidesOutIsNotSent)
{
    // Taken while the page is still at rest. The later click goes to this point on the screen, not
    // to the icon as such.
    const ax::Vec2 third = Game::centerOf(roleIcon(3));
    game.click("back");
    game.click(third);
    game.waitUntilNoDialog();
    game.awaitReplies();
    EXPECT_THAT(game.server().calls("U03"), IsEmpty());
    EXPECT_EQ(MemberState::roleId, 1);
}

namespace {

/// Which of red, green and blue are lit, whatever JPEG did to the shades.
uint32_t hueOf(ax::Color4B color)
{
    // Keeps the top bit of each colour byte: 254 counts as lit and 3 as dark, so small losses of
    // the compression do not matter.
    return color.packed() & 0x808080;
}

/// A portrait photo, red above and blue below, as a phone stores it: on its side, with EXIF orientation 6 to turn it.
std::string phonePhoto()
{
    // The two halves stacked make 300 by 400; turned on its side, the stored picture measures 400
    // by 300.
    const std::string stored = outputOf("convert -size 300x200 xc:red xc:blue -append -rotate -90 jpg:-");
    // The literal is split before "Exif" because a hex escape takes in every hex digit that
    // follows, and would swallow the E.
    const char exif[] = "\xFF\xE1\0\x22"
                        "Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0";
    // The metadata goes directly behind the two bytes that open a JPEG. The explicit length keeps
    // the zero bytes inside the array and leaves out the one that ends the literal.
    return stored.substr(0, 2) + std::string(exif, sizeof exif - 1) + stored.substr(2);
}

// Adds the stage with the character's figure, which a successful upload must replace as well.
class MemberUpload : public MemberRoles
{
protected:
    MemberUpload()
    {
        // The online menu lends its stage, with the character on it.
        stage = ax::Node::create();
        stage->setName("stage");
        Global::createStageRole(stage, MemberState::roleId);
        // The dialog owns the stage from here on, so the pointer must not be used after close().
        game.dialog<DialogMemberConnect>()->addChild(stage);
    }

    // The file and the answer of the file dialog must be ready before the click, since the click
    // is what opens that dialog.
    void choose(const std::string& name, std::string_view bytes)
    {
        game.folder().write(name, bytes);
        game.desktop().chosenFile = game.folder().path(name);
        game.click(roleIcon(App::kUploadedRoleId));
    }

    ax::Node* stage = nullptr;
};

} // namespace

TEST_F(MemberUpload, APhonePhotoIsCroppedUprightAndBecomesTheCharacterEverywhere)
{
    // Copies of the old picture from both servers.
    const std::string base = game.server().baseUrl();
    App::baseUrls.push_back("http://localhost" + base.substr(base.rfind(':')));
    const std::vector<std::string> urls = App::getPictureUrls(0);
    ASSERT_EQ(urls.size(), 2u);
    // Green copies under both addresses: if one of them were still used after the upload, its
    // colour would give it away.
    for (const std::string& url : urls)
        PictureCache::write(url, ax::asBytes(stillFile("lime", "jpg")));
    game.click("tab1");
    game.click("tab3");

    choose("portrait.jpg", phonePhoto());
    ASSERT_THAT(game.waitForDialog<DialogCropImage>(), NotNull());
    EXPECT_EQ(game.desktop().fileDialogs.size(), 1u);
    EXPECT_EQ(game.desktop().fileDialogs.at(0).patterns, (std::vector<std::string>{"*.jpg", "*.png"}));
    // The stored file is 400 by 300, so this size shows that the orientation was applied.
    EXPECT_EQ(game.find("crop/photo")->getContentSize(), ax::Size(300, 400));
    game.screenshot("member-crop");
    game.press(KeyCode::KEY_ENTER);
    game.awaitGone("cropDialog");
    game.awaitReplies();

    ASSERT_EQ(game.server().calls("U11").size(), 1u);
    const standin::UploadedFile sent = game.server().calls("U11")[0].files.at("picture");
    EXPECT_EQ(sent.fileName, std::to_string(standin::Members::kDemoId) + ".png");
    ax::Image uploaded;
    ASSERT_TRUE(uploaded.initWithImageData(ax::asBytes(sent.content)));
    EXPECT_EQ(ax::Size(uploaded.getWidth(), uploaded.getHeight()), ax::Size(200, 200));
    // Heights count from the bottom: 170 of 200 lies in the upper, red half and 30 in the lower,
    // blue one. A picture left on its side or upside down would fail.
    EXPECT_EQ(hueOf(ax::Color4B(getImagePixel(&uploaded, 100, 170))), hueOf(ax::Color4B::RED));
    EXPECT_EQ(hueOf(ax::Color4B(getImagePixel(&uploaded, 100, 30))), hueOf(ax::Color4B::BLUE));

    EXPECT_EQ(MemberState::roleId, App::kUploadedRoleId);
    // The uploaded picture is not one of the five available roles, so none of them may keep its
    // frame.
    EXPECT_THAT(markedRoles(), IsEmpty());
    EXPECT_THAT(dynamic_cast<UploadRole*>(stage->getChildByName("role")), NotNull());
    ax::Node* pageInfo = game.dialog()->getChildByName("page1", true);
    EXPECT_THAT(dynamic_cast<CDownloadSprite*>(pageInfo->getChildByName("icon", true)), NotNull());
    EXPECT_EQ(game.text("rolename"), localized("nickname65281"));
    close();
    game.awaitReplies();
    game.advance(0.5f);
    // The menu's avatar now shows the new picture, which was downloaded again.
    const ax::RefPtr<ax::Image> screen = game.screenshot("member-uploaded");
    // The avatar covers heights 14 to 108 with its middle at 61, so 95 lies in its upper half and
    // 25 in its lower.
    EXPECT_EQ(hueOf(game.pixel(*screen, {60, 95})), hueOf(ax::Color4B::RED));
    EXPECT_EQ(hueOf(game.pixel(*screen, {60, 25})), hueOf(ax::Color4B::BLUE));
    for (const std::string& url : urls) {
        // Each address may have been dropped from the cache or hold the new picture; the old one
        // must be gone from both.
        const ax::Data cached = PictureCache::read(url, CDownloadSprite::kOneDay);
        EXPECT_TRUE(cached.empty() || std::ranges::equal(cached.bytes(), ax::asBytes(sent.content))) << url;
    }
}

TEST_F(MemberUpload, NothingIsSentForACancelOrAFileThatHoldsNoPicture)
{
    // Without a chosen file the desktop answers as if the player had cancelled.
    game.desktop().chosenFile.reset();
    game.click(roleIcon(App::kUploadedRoleId));
    game.advance(0.5f);
    EXPECT_THAT(game.dialog<DialogCropImage>(), IsNull());

    // The name passes the filter of the dialog, so the content has to decide.
    choose("notes.jpg", "These are not pixels.");
    EXPECT_EQ(game.takeToast(), localized("member_uploadfailed"));
    EXPECT_THAT(game.dialog<DialogCropImage>(), IsNull());

    choose("square.png", stillFile("white"));
    game.waitForDialog<DialogCropImage>();
    // A turn made before the cancel must not lead to an upload either.
    game.click("rotate");
    game.click("cancel");
    game.waitUntilGone("cropDialog");
    game.awaitReplies();
    EXPECT_THAT(game.server().calls("U11"), IsEmpty());
    EXPECT_EQ(MemberState::roleId, 1);
    EXPECT_THAT(markedRoles(), ElementsAre(1));

    // The server may switch uploads off; the entry's place then stays empty.
    close();
    // A bit set in this mask takes the feature away. The profile is closed first, because the page
    // decides on the entry when it is built.
    App::functionMask = static_cast<uint64_t>(Feature::PictureUpload);
    open(Page::Role);
    EXPECT_THAT(roleIcon(App::kUploadedRoleId), IsNull());
}

TEST_F(MemberUpload, ARefusedOrLostUploadKeepsTheCharacter)
{
    game.server().answer("U11", standin::refusalXml("Too large"));
    choose("square.png", stillFile("white"));
    game.waitForDialog<DialogCropImage>();
    game.click("ok");
    EXPECT_EQ(game.takeToast(), "Too large");
    EXPECT_EQ(MemberState::roleId, 1);
    EXPECT_THAT(markedRoles(), ElementsAre(1));
    // The figure on the stage is still the old one, since it may change only after the server has
    // agreed.
    EXPECT_THAT(dynamic_cast<UploadRole*>(stage->getChildByName("role")), IsNull());

    // A new key makes the one of the game stale.
    game.server().answer("U11",
                         game.standIn().members.forCaller([](const auto&, auto&) { return standin::resultXml(); }));
    game.standIn().members.logIn(standin::Members::kDemoId);
    // The desktop still offers square.png from before, so a click on the icon is enough.
    game.click(roleIcon(App::kUploadedRoleId));
    game.waitForDialog<DialogCropImage>();
    game.click("ok");
    game.awaitScene(SceneId::Welcome);
    EXPECT_EQ(MemberState::roleId, 1);
}
