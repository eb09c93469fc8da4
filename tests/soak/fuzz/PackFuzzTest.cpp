// Damaged copies of a pack as the build tool writes it, opened and read entry by entry, pictures decoded. A damaged
// pack is refused, or gives its entries, some of them empty or wrong; it never crashes.

#include "foundation/FilePack.h"
#include "foundation/core/Scrambler.h"
#include "platform/desktop/Process.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/render/Image.h"
#include "soak/fuzz/Mutator.h"
#include "support/foundation/FreshInstall.h"
#include "widgets/pictures/PictureFiles.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace {

const std::vector<std::string> kEntries = {"rose.png", "rose.jpg", "large.bin", "small"};

/// A pack with pictures, an entry longer than both of its scrambled ends, and a short one.
std::string packFile(const FreshInstall& install)
{
    std::string large;
    for (int i = 0; i < 20000; ++i)
        large += static_cast<char>(i * 7);
    const std::string path = install.resources.path("made");
    const bool written = runProgram({"/usr/bin/python3", "-B", std::string(TOOLS_DIR) + "/filepack.py", path,
                                     install.resources.write("rose.png", outputOf("convert rose: png:-")),
                                     install.resources.write("rose.jpg", outputOf("convert rose: jpg:-")),
                                     install.resources.write("large.bin", large),
                                     "small=" + install.resources.write("text", "a secret")})
                             .has_value();
    return written ? std::string(ax::FileUtils::getInstance()->getDataFromFile(path).text()) : std::string();
}

/// The pack with its index damaged as text, scrambled again and with its length put right: what a careless tool
/// would write.
std::string withDamagedIndex(const std::string& pack, Mutator& mutator)
{
    const size_t labelEnd = pack.find('\x01');
    const size_t lengthEnd = pack.find('\x01', labelEnd + 1);
    const size_t length = std::stoul(pack.substr(labelEnd + 1, lengthEnd - labelEnd - 1), nullptr, 16);
    std::string index = pack.substr(lengthEnd + 1, length);
    unscrambleBytes({reinterpret_cast<uint8_t*>(index.data()), index.size()});
    index = mutator.mutate(index);
    scrambleBytes({reinterpret_cast<uint8_t*>(index.data()), index.size()});
    return fmt::format("{}\x01{:x}\x01{}{}", pack.substr(0, labelEnd), index.size(), index,
                       pack.substr(lengthEnd + 1 + length));
}

} // namespace

TEST(PackFuzz, DamagedPacksAreRefusedOrReadEntryByEntry)
{
    FreshInstall install;
    const std::string pack = packFile(install);
    ASSERT_FALSE(pack.empty());

    Mutator fileDamage(7, "");
    Mutator indexDamage(8, "\x01,");
    int opened = 0;
    for (int count = mutationCount(); count > 0; --count) {
        const std::string damaged = count % 2 ? fileDamage.mutate(pack) : withDamagedIndex(pack, indexDamage);
        FilePack reader;
        if (!reader.open(install.resources.write("damaged", damaged)))
            continue;
        ++opened;
        for (const std::string& name : kEntries) {
            reader.getFileData(name);
            if (const auto image = reader.getImage(name)) {
                EXPECT_EQ(image->getData().size(), size_t(image->getWidth()) * image->getHeight() * 4);
            }
        }
        ASSERT_FALSE(testing::Test::HasFailure()) << testing::PrintToString(damaged.substr(0, 200));
    }
    EXPECT_GT(opened, 0);
}
