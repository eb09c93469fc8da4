// The online profile's pages in each language, for the eye: every text must fit its place.

#include "foundation/Language.h"
#include "member/DialogCropImage.h"
#include "member/DialogMemberConnect.h"
#include "platform/engine/base/Data.h"
#include "platform/engine/base/RefPtr.h"
#include "platform/engine/render/Image.h"
#include "support/game/Game.h"
#include "widgets/pictures/PictureFiles.h"

#include <fmt/format.h>

using namespace testing;

namespace {

// Photographs the four pages of the online profile and the crop dialog, once per language. Its
// assertions only make sure that the test picture loads; judging the layout is left to whoever
// looks at the screenshots.
class MemberLooks : public TestWithParam<uint8_t>
{
protected:
    // The parameter is already available while the fixture is being built, so the game starts in
    // the language under test.
    Game game{{.language = GetParam(), .server = true}};
};

} // namespace

TEST_P(MemberLooks, EveryPageOfTheProfile)
{
    game.logIn();
    game.open(DialogMemberConnect::createDialog(game.scene(), DialogMemberConnect::Page::Info));
    game.awaitReplies();
    for (const auto& [tab, name] :
         {std::pair{"tab1", "info"}, {"tab2", "record"}, {"tab3", "roles"}, {"tab4", "account"}}) {
        game.click(tab);
        game.advance(1);
        // Page and language are both part of the name, so that no run overwrites another's
        // picture.
        game.screenshot(fmt::format("member-{}-{}", name, GetParam()));
    }

    // The crop of a new avatar, whose buttons carry words.
    const std::string photo = outputOf("convert -size 400x300 gradient:gold-firebrick jpg:-");
    const auto picture = ax::makeRef<ax::Image>();
    ASSERT_TRUE(picture->initWithImageData(ax::asBytes(photo)));
    game.open(DialogCropImage::createDialog(game.scene(), picture.get()));
    game.screenshot(fmt::format("member-crop-{}", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Languages, MemberLooks,
                         Values(Language::kTraditionalChinese, Language::kSimplifiedChinese, Language::kEnglish));
