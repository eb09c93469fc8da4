// Customer service: the checks, the remembered contact, the picture made smaller on its way, the minute between two
// messages, and the testers' command words.

#include "app/RemoteSettings.h"
#include "dialogs/DialogMessage.h"
#include "foundation/Configuration.h"
#include "foundation/Language.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Function.h"
#include "foundation/core/NumberText.h"
#include "member/DialogRegister.h"
#include "member/DialogService.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/text/Label.h"
#include "platform/engine/ui/EditBox.h"
#include "scenes/SceneLobby.h"
#include "scenes/SceneSelectConnect.h"
#include "scenes/SceneSelectSingle.h"
#include "scenes/SceneWelcome.h"
#include "support/game/Game.h"
#include "support/journey/Boxes.h"
#include "table/TableValues.h"
#include "widgets/CButton.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>

using namespace testing;

namespace {

class Service : public Test
{
protected:
    DialogService* open()
    {
        auto* dialog = DialogService::createDialog(game.scene());
        dialog->onResult = [this](DialogService*, DialogResult result) { results.push_back(result); };
        return game.open(dialog);
    }

    ax::ui::EditBox* box(std::string_view name)
    {
        return game.find<ax::ui::EditBox>("serviceDialog/" + std::string(name));
    }

    // With finish false the box stays in typing, so that a test can go on with Enter and more
    // text. Otherwise Tab ends it.
    void typeInto(std::string_view name, std::string_view text, bool finish = true)
    {
        game.click(box(name));
        game.step();
        game.type(text);
        if (finish)
            game.press(ax::EventKeyboard::KeyCode::KEY_TAB);
    }

    /// Writes a picture of that size, with some detail in it, and gives its path.
    std::string writePicture(std::string_view name, int width, int height)
    {
        ax::Image picture;
        picture.initWithSize(width, height);
        std::span<uint8_t> pixels = picture.getData();
        // Four bytes make a pixel: the fourth is the opacity, always 255, and the others grow from
        // left to right. At width 300, byte 600 belongs to pixel 150 and gets 150 * 255 / 300 =
        // 127, while byte 603 gets 255. The last column gets 254, so the value fits a byte.
        for (size_t at = 0; at < pixels.size(); ++at)
            pixels[at] = static_cast<uint8_t>(at % 4 == 3 ? 255 : (at / 4 % width) * 255 / width);
        std::string path = game.folder().path(name);
        EXPECT_TRUE(picture.saveToFile(path));
        return path;
    }

    void attach(const std::string& path)
    {
        game.desktop().chosenFile = path;
        game.click("serviceDialog/upload");
        // The dialog takes no press for a moment after the chooser, as the rest of a double click.
        game.advance(0.5f);
    }

    // For messages expected to reach the server. Where a check should refuse the message, the
    // tests press the button themselves and look at the toast.
    void send()
    {
        game.click("serviceDialog/send");
        game.awaitReplies();
    }

    std::vector<standin::ApiCall> sent() { return game.server().calls("U05"); }

    Game game{{.server = true}};
    std::vector<DialogResult> results;
};

} // namespace

TEST_F(Service, ABigPictureArrivesSmallerWithTheMessageIntactAndTheNextMessageWaits)
{
    open();
    attach(writePicture("photo.png", 4000, 3000));
    ASSERT_THAT(game.desktop().fileDialogs, SizeIs(1));
    EXPECT_THAT(game.desktop().fileDialogs[0].patterns, ElementsAre("*.jpg", "*.png"));
    EXPECT_THAT(game.find("serviceDialog/preview"), NotNull());
    EXPECT_FALSE(game.find("serviceDialog/upload"));
    typeInto("contact", "lin@example.com");
    typeInto("message", "The  tiles froze", false);
    game.press(ax::EventKeyboard::KeyCode::KEY_ENTER);
    game.type("after a kong ");
    game.press(ax::EventKeyboard::KeyCode::KEY_ENTER);
    game.type("twice");
    game.screenshot("service-message");
    send();

    const std::vector<standin::ApiCall> calls = sent();
    ASSERT_THAT(calls, SizeIs(1));
    // The list was never opened, so its first topic counts although it showed its title.
    EXPECT_EQ(calls[0].text("type"), "1");
    EXPECT_EQ(calls[0].text("contact"), "lin@example.com");
    // The double blank and the blank before the line break arrive untouched, and Enter in this box
    // starts a new line instead of sending.
    EXPECT_EQ(calls[0].text("content"), "The  tiles froze\nafter a kong \ntwice");
    ASSERT_TRUE(calls[0].files.contains("attach"));
    const standin::UploadedFile& file = calls[0].files.at("attach");
    EXPECT_EQ(file.fileName, "attach.jpg");
    ASSERT_GT(file.content.size(), 2u);
    // These two bytes open every JPEG file, so the PNG picture was written anew in that format.
    EXPECT_EQ(file.content.substr(0, 2), "\xFF\xD8");
    ax::Image arrived;
    ASSERT_TRUE(arrived.initWithImageData(ax::Data(file.content).bytes()));
    // The longer side comes down to 2048 and the other keeps the proportion: 3000 * 2048 / 4000 =
    // 1536.
    EXPECT_EQ(arrived.getWidth(), 2048);
    EXPECT_EQ(arrived.getHeight(), 1536);
    // The smaller picture's file in the writable folder must be gone after the sending.
    EXPECT_FALSE(std::filesystem::exists(ax::FileUtils::getInstance()->getWritablePath() + "~service.jpg"));
    // The dialog's own time of sending: the clock may have gone on while the reply was awaited.
    const int64_t sentAt = DialogService::lastSendTime;
    EXPECT_EQ(game.takeToast(), localized("service_success"));
    game.waitUntilNoDialog();
    EXPECT_THAT(results, ElementsAre(DialogResult::Confirm));

    // The contact is remembered; the next message within the minute is refused, with the seconds left.
    open();
    EXPECT_EQ(box("contact")->getText(), "lin@example.com");
    typeInto("message", "Me again");
    // At 59 seconds one is left of the 60, which is the number the toast must name. At 60 the same
    // text, still in the open dialog, goes through.
    game.waitUntil([&] { return Function::nowSeconds() >= sentAt + 59; });
    game.click("serviceDialog/send");
    EXPECT_EQ(game.takeToast(), localized("service_error5", 1));
    game.awaitReplies();
    EXPECT_THAT(sent(), SizeIs(1));
    EXPECT_THAT(game.dialog<DialogService>(), NotNull());
    game.waitUntil([&] { return Function::nowSeconds() >= sentAt + 60; });
    send();
    EXPECT_THAT(sent(), SizeIs(2));
}

TEST_F(Service, ChecksTheFieldsInOrderAndKeepsTheContactOfAFailedMessage)
{
    // This failing answer brings no words, so the dialog shows its own service_error4. The later
    // answer has a msg, which is shown in place of the usual success text.
    game.server().answer("U05", standin::resultXml({}, 7));
    open();
    game.click("serviceDialog/send");
    EXPECT_EQ(game.takeToast(), localized("service_error2"));
    typeInto("contact", "0912345678");
    game.click("serviceDialog/send");
    EXPECT_EQ(game.takeToast(), localized("service_error3"));
    // A contact that passed its own check is not yet stored while the message is missing. It is
    // stored once the message goes out, even if the server then refuses it.
    EXPECT_EQ(Game::profile().getString(DialogService::kContactKey), "");

    // A chosen topic goes by its number.
    game.click("serviceDialog/opentype");
    game.waitFor("spinnerList");
    game.advance(0.5f);
    // The list counts its items from 0 and the topics count from 1, so item2 is topic 3, in the
    // shown text as in the sent type.
    game.click("item2");
    game.advance(0.5f);
    game.click("spinnerList/ok");
    game.advance(0.5f);
    EXPECT_EQ(game.text("serviceDialog/type"), localized("service_type_3"));
    typeInto("message", "Where are my coins?");
    send();
    EXPECT_EQ(game.takeToast(), localized("service_error4"));
    EXPECT_EQ(Game::profile().getString(DialogService::kContactKey), "0912345678");
    EXPECT_THAT(game.dialog<DialogService>(), NotNull());

    // A failure starts no wait.
    game.server().answer("U05", standin::resultXml(standin::xmlElement("msg", "We will call you.")));
    send();
    ASSERT_THAT(sent(), SizeIs(2));
    EXPECT_EQ(sent()[1].text("type"), "3");
    EXPECT_FALSE(sent()[1].files.contains("attach"));
    EXPECT_EQ(game.takeToast(), "We will call you.");
    EXPECT_THAT(results, ElementsAre(DialogResult::Confirm));
}

TEST_F(Service, ASmallPictureGoesAsItIsAndAFileThatIsNoPictureIsDropped)
{
    open();
    // The ending suits the chooser's patterns, so it is the content that must give the file away.
    // The upload button then stays for another try.
    attach(game.folder().write("notes.jpg", "not a picture"));
    EXPECT_THAT(game.takeWarnings(), Contains(HasSubstr("notes.jpg")));
    EXPECT_THAT(game.find("serviceDialog/preview"), IsNull());
    EXPECT_THAT(game.find("serviceDialog/upload"), NotNull());

    const std::string small = writePicture("small.png", 300, 200);
    attach(small);
    ASSERT_THAT(game.find("serviceDialog/preview"), NotNull());
    game.screenshot("service-picture");
    // Pressing "change" takes the picture out and brings the upload button back, which the next
    // attach needs.
    game.click("serviceDialog/preview/change");
    game.advance(0.2f);
    EXPECT_THAT(game.find("serviceDialog/preview"), IsNull());
    attach(small);

    typeInto("contact", "lin@example.com");
    typeInto("message", "Picture attached");
    send();
    const std::vector<standin::ApiCall> calls = sent();
    ASSERT_THAT(calls, SizeIs(1));
    ASSERT_TRUE(calls[0].files.contains("attach"));
    // The bytes of the PNG file, under the name that every picture gets.
    EXPECT_EQ(calls[0].files.at("attach").content, ax::FileUtils::getInstance()->getDataFromFile(small).text());
    EXPECT_EQ(calls[0].files.at("attach").fileName, "attach.jpg");
}

TEST_F(Service, BackAndEscapeCloseWithoutSending)
{
    open();
    game.click("serviceDialog/back");
    game.waitUntilNoDialog();
    open();
    game.press(ax::EventKeyboard::KeyCode::KEY_ESCAPE);
    game.waitUntilNoDialog();
    EXPECT_THAT(results, ElementsAre(DialogResult::Cancel, DialogResult::Cancel));
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(Service, TheArrowsStartAtSendAndComeToTheTopicListsArrowsAfterTheNumberedOnes)
{
    open();
    // Nine steps over eight stops, so that the last one shows the way closing at send again.
    const std::vector<std::string> path = game.focusPath(ax::EventKeyboard::KeyCode::KEY_RIGHT_ARROW, 9);
    EXPECT_THAT(path, ElementsAre("send", "back", "upload", "opentype", "contact", "message", "spinner_prev",
                                  "spinner_next", "send"));
}

// The command words work only after enough taps on the logo, so each test starts with the
// configured number already counted. One tap fewer makes them ordinary contacts, as the last of
// these tests shows.
class ServiceCommands : public Service
{
protected:
    ServiceCommands() { App::logoTapCount = textToInt(Configuration::get(Configuration::kLogoTaps)); }

    /// Types the word as the contact and the message, and sends; gives the toast, if any.
    std::string run(std::string_view setting, std::string_view message = {})
    {
        open();
        typeInto("contact", Configuration::get(setting));
        // Most commands run with the message box empty, which an ordinary message would not be
        // allowed.
        if (!message.empty())
            typeInto("message", message);
        game.click("serviceDialog/send");
        game.advance(0.1f);
        // Read soon after the press, while the toast is up. The long wait at the end lets it go,
        // so that the next run does not take it for its own.
        std::string said = game.toast();
        game.waitUntilNoDialog();
        game.advance(2.5f);
        return said;
    }
};

TEST_F(ServiceCommands, SwitchTheTestHandsTheStatisticsAndTheLuck)
{
    const std::string debugWord = Configuration::get(Configuration::kServiceWordDebug);
    // The switches are turned on and off again in pairs, which tests both directions and leaves
    // them off at the end.
    EXPECT_EQ(run(Configuration::kServiceWordDebug), debugWord + " >> true");
    EXPECT_TRUE(TableValues::debugMode);
    EXPECT_EQ(run(Configuration::kServiceWordDebug), debugWord + " >> false");
    EXPECT_FALSE(TableValues::debugMode);

    run(Configuration::kServiceWordStats);
    EXPECT_TRUE(game.director().isDisplayStats());
    run(Configuration::kServiceWordStats);
    EXPECT_FALSE(game.director().isDisplayStats());

    const std::string modeWord = Configuration::get(Configuration::kServiceWordTableMode);
    EXPECT_EQ(run(Configuration::kServiceWordTableMode), modeWord + " >> 2");
    EXPECT_EQ(run(Configuration::kServiceWordTableMode), modeWord + " >> 0");

    // The message is read as a number and held between 0 and 100: "250" becomes 100 and "-5"
    // becomes 0. An empty message counts as 0.
    const struct
    {
        std::string_view message;
        int luck;
    } lucks[] = {{"250", 100}, {"-5", 0}, {"", 0}, {"42", 42}};
    for (const auto& [message, luck] : lucks) {
        // Set to something other than 0 before each run, so that the 0 afterwards proves that the
        // command cleared it.
        RemoteSettings::luck.maxc = 9;
        run(Configuration::kServiceWordLuck, message);
        EXPECT_EQ(RemoteSettings::luck.player, luck) << message;
        EXPECT_EQ(RemoteSettings::luck.maxc, 0);
    }

    EXPECT_EQ(run(Configuration::kServiceWordQuiet), "");
    EXPECT_EQ(run(Configuration::kServiceWordSpare), "");
    EXPECT_THAT(results, Each(DialogService::kCommandDone));
    // Two runs each for the test hands, the statistics and the table mode, four for the luck, and
    // one each for the last two words: 2 + 2 + 2 + 4 + 1 + 1 = 12.
    EXPECT_THAT(results, SizeIs(12));
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(ServiceCommands, TheInformationBoxTellsTheDeviceAndTheServer)
{
    // Done without run, which waits until no dialog is open, while this command leaves a box
    // standing to be read.
    open();
    typeInto("contact", Configuration::get(Configuration::kServiceWordInfo));
    game.click("serviceDialog/send");
    auto* box = game.waitForDialog<DialogMessage>();
    ASSERT_THAT(box, NotNull());
    const std::string shown = game.texts(box->getChildByName("text")).at(0);
    EXPECT_THAT(shown, HasSubstr(App::deviceId));
    EXPECT_THAT(shown, HasSubstr(App::baseUrls.at(0)));
    game.screenshot("service-information");
}

TEST_F(ServiceCommands, AreOrdinaryContactsWhenUnsetOrOfTheWrongLengthOrBeforeTheLastTap)
{
    // Without a word, an empty contact is refused as such.
    Configuration::set(Configuration::kServiceWordQuiet, "");
    open();
    // With the message filled in, the empty contact is all that can be refused. An unset word
    // equals an empty contact, and must still not count as a command.
    typeInto("message", "Hello");
    game.click("serviceDialog/send");
    EXPECT_EQ(game.takeToast(), localized("service_error2"));
    game.press(ax::EventKeyboard::KeyCode::KEY_ESCAPE);
    game.waitUntilNoDialog();

    // Kept so that the real word can be put back for the last part, after "lamp" has gone out as
    // an ordinary contact and started the minute's wait.
    const std::string debugWord = Configuration::get(Configuration::kServiceWordDebug);
    Configuration::set(Configuration::kServiceWordDebug, "lamp");
    open();
    typeInto("contact", "lamp");
    typeInto("message", "Hello");
    send();
    ASSERT_THAT(sent(), SizeIs(1));
    EXPECT_EQ(sent()[0].text("contact"), "lamp");
    EXPECT_EQ(game.takeToast(), localized("service_success"));

    // One tap short, the word goes through the checks like any contact, and meets the minute's wait.
    Configuration::set(Configuration::kServiceWordDebug, debugWord);
    --App::logoTapCount;
    open();
    typeInto("contact", debugWord);
    typeInto("message", "Hello");
    game.click("serviceDialog/send");
    // By now the seconds left may be 60 or a little less, so just the first six bytes of the text
    // are compared.
    EXPECT_THAT(game.takeToast(), HasSubstr(localized("service_error5", 60).substr(0, 6)));
    EXPECT_FALSE(TableValues::debugMode);
    // Cancel comes from the Escape and Confirm from the sent "lamp". The third dialog is still
    // open and has reported nothing.
    EXPECT_THAT(results, ElementsAre(DialogResult::Cancel, DialogResult::Confirm));
}

// The parameter is the language. The class holds no Game, since each test has to make its own with
// that language.
class ServiceInEveryLanguage : public TestWithParam<uint8_t>
{
};

/// Where a dialog's picture leaves paper for its boxes and texts, in the picture's own units.
struct Paper
{
    ax::Rect sheet;
    std::array<ax::Rect, 4> cornerOrnaments;
};

// In both papers the ornaments are 25 units square and stand 10 units inside the sheet. Here the
// sheet ends at 18 + 806 = 824 across and the right-hand ornaments at 789 + 25 = 814.
constexpr Paper kLargeDialog{{18, 19, 806, 513},
                             {{{28, 497, 25, 25}, {789, 497, 25, 25}, {28, 29, 25, 25}, {789, 29, 25, 25}}}};
constexpr Paper kServicePage{{18, 19, 774, 505},
                             {{{28, 489, 25, 25}, {757, 489, 25, 25}, {28, 29, 25, 25}, {757, 29, 25, 25}}}};

/// Fails for a box, a text or a pictured button of the dialog that leaves its paper or meets an ornament. The title,
/// on its band, and what stands outside the dialog on purpose are named as left out.
void expectAllOnThePaper(const ax::Node& dialog, const Paper& paper, const std::vector<std::string>& leftOut)
{
    const ax::AffineTransform toWorld = dialog.getNodeToWorldTransform();
    std::vector<std::pair<std::string, ax::Rect>> parts;
    // A std::function, so that the lambda can call itself by name for the nested nodes.
    std::function<void(const ax::Node&)> collect = [&](const ax::Node& node) {
        for (const ax::Node* child : node.getChildren()) {
            const auto* label = dynamic_cast<const ax::Label*>(child);
            const auto* button = dynamic_cast<const CButton*>(child);
            // A label is left out by its text and any other node by its name, which is why the
            // callers' lists mix the two. What is hidden or left out is skipped with all its
            // children.
            if (!child->isVisible() || std::ranges::count(leftOut, label ? label->getString() : child->getName()))
                continue;
            // An edit box or a button with a picture counts as one part and is not searched
            // further. A button without a picture is searched like a plain node, so that its label
            // is still measured.
            if (dynamic_cast<const ax::ui::EditBox*>(child) || (button && button->getNormalNode()))
                parts.emplace_back(child->getName(), worldBox(*child));
            else if (label)
                parts.emplace_back(label->getString(), textBox(*label));
            else
                collect(*child);
        }
    };
    collect(dialog);
    // Without any parts the loop below would pass without having checked anything.
    ASSERT_THAT(parts, Not(IsEmpty()));
    const ax::Rect sheet = toWorld.apply(paper.sheet);
    for (const auto& [what, part] : parts) {
        // The intersection equals the part only if the part lies wholly on the sheet; one that
        // sticks out is cut and differs.
        EXPECT_EQ(sheet.intersection(part), part) << what;
        for (const ax::Rect& ornament : paper.cornerOrnaments)
            EXPECT_EQ(sharedArea(toWorld.apply(ornament), part), 0) << what;
    }
}

TEST_P(ServiceInEveryLanguage, TheServiceAndPrizePagesHaveAllTheirPicturesAndTexts)
{
    Game game({.language = GetParam(), .server = true});
    game.logIn();
    const std::string language = std::to_string(GetParam());
    const ax::Node* service = game.open(DialogService::createDialog(game.scene()));
    game.screenshot("service-" + language);
    expectAllOnThePaper(*service, kServicePage, {localized("menu_service"), "back"});
    game.press(ax::EventKeyboard::KeyCode::KEY_ESCAPE);
    game.waitUntilNoDialog();
    const ax::Node* registration = game.open(DialogRegister::createDialog(game.scene()));
    game.screenshot("prize-registration-" + language);
    expectAllOnThePaper(*registration, kLargeDialog, {localized("register_title")});
    // Asked once at the end, so that it covers both pages.
    EXPECT_THAT(game.takeMisses(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, ServiceInEveryLanguage,
                         Values(Language::kTraditionalChinese, Language::kSimplifiedChinese, Language::kEnglish));

namespace {

/// The ids of the side menu's items, row by row from the top left.
std::vector<int> menuItems(const Game& game)
{
    std::vector<ax::Node*> items;
    for (ax::Node* child : game.find("menuPage")->getChildren()) {
        if (child->getName().starts_with("item"))
            items.push_back(child);
    }
    // Heights grow upwards, so the negated height puts the top row first, and within a row the
    // smaller x comes first. Items at (200, 300), (100, 200) and (100, 300) come out as (100,
    // 300), (200, 300), (100, 200). Items of one row must have exactly the same height for this.
    std::ranges::sort(items, [](const ax::Node* a, const ax::Node* b) {
        return std::pair(-a->getPositionY(), a->getPositionX()) < std::pair(-b->getPositionY(), b->getPositionX());
    });
    std::vector<int> ids;
    ids.reserve(items.size());
    for (const ax::Node* item : items)
        ids.push_back(item->getTag());
    return ids;
}

} // namespace

TEST(ServiceMenuItem, EverySideMenuOffersCustomerServiceAfterItsSwitches)
{
    Game game({.server = true});
    Game::profile().setBool("UserAgreement", true);
    Game::profile().setInt("EdgeNotice", 4);
    Game::profile().setString("Games_Nickname", "Lin");
    // Each scene is made when its turn in the loop comes, so the order counts: the log-in page is
    // visited before the online entry logs in, and the lobby and the offline menu come after it.
    const struct
    {
        const char* scene;
        std::function<BaseScene*()> make;
    } menus[] = {
        {"log-in", [] { return SceneWelcome::create(); }},
        {"online",
         [&game] {
             game.logIn();
             return SceneSelectConnect::create();
         }},
        {"lobby", [] { return SceneLobby::create(); }},
        {"offline", [] { return SceneSelectSingle::create(); }},
    };
    for (const auto& [name, make] : menus) {
        game.enter(make());
        game.advance(2.5f);
        game.click("setting");
        game.waitFor("menuPage");
        game.advance(1);
        const std::vector<int> items = menuItems(game);
        // Has to stop the test when it fails, as the next line reaches three items into the list.
        ASSERT_THAT(items, SizeIs(Ge(3u))) << name;
        EXPECT_THAT(std::vector(items.begin(), items.begin() + 3), ElementsAre(1001, 1002, 1003)) << name;
        game.click("item1003");
        ASSERT_THAT(game.waitForDialog<DialogService>(), NotNull()) << name;
        game.press(ax::EventKeyboard::KeyCode::KEY_ESCAPE);
        game.waitUntilNoDialog();
    }
}

TEST_F(Service, ADoubleClickOnSendSendsOneMessageAtAnyPace)
{
    for (const float gap : Journey::kDoubleClickGaps) {
        // With the answer held back, the dialog is still waiting when the second click comes, even
        // at the longest gap.
        game.server().holdBack("U05");
        // Without this the message of the second round would be refused, as it comes within a
        // minute of the first.
        DialogService::lastSendTime = 0;
        // The calls add up over the rounds, so each round is measured against the number before
        // it.
        const size_t before = sent().size();
        open();
        typeInto("contact", "lin@example.com");
        typeInto("message", "Hello");
        game.clickRepeatedly(game.find("serviceDialog/send"), 2, gap);
        game.awaitUntil([&] { return sent().size() > before; });
        // Leaves time for a second message to arrive, should the second click have sent one.
        game.advance(1);
        game.server().server().releaseDelayed();
        game.awaitReplies();
        game.waitUntilNoDialog();
        EXPECT_EQ(sent().size(), before + 1) << gap << " s";
    }
}

TEST_F(Service, AnAnswerAfterTheSceneIsGoneStillStartsTheWait)
{
    game.server().holdBack("U05");
    open();
    typeInto("contact", "lin@example.com");
    typeInto("message", "Hello");
    game.click("serviceDialog/send");
    game.awaitUntil([this] { return !sent().empty(); });
    game.enter(SceneSelectConnect::create());
    game.server().server().releaseDelayed();
    game.awaitReplies();
    game.advance(3);
    // The time belongs to the class, so the answer can still set it after the dialog has gone with
    // its scene, and a dialog opened later will find it.
    EXPECT_GT(DialogService::lastSendTime, 0);
}
