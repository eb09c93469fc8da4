// Damaged copies of a record script, as a transfer from another device brings it, run on the profile. A script that
// fails leaves the profile as it was; one that runs leaves a profile that reads and writes, with this device's own
// server address.

#include "foundation/Configuration.h"
#include "foundation/ProfileSqlite.h"
#include "soak/fuzz/Mutator.h"
#include "support/foundation/FreshInstall.h"

#include <gtest/gtest.h>

namespace {

std::string dumpOf(const ProfileSqlite& profile)
{
    std::string script;
    EXPECT_TRUE(profile.dumpSql(script));
    return script;
}

} // namespace

TEST(RecordScriptFuzz, DamagedScriptsChangeNothingOrLeaveAWorkingProfile)
{
    FreshInstall install;
    ProfileSqlite& profile = *ProfileSqlite::getInstance();
    profile.setString("Games_Nickname", "阿明\n'); --");
    profile.setInt64("Games_Points", 123456789);
    profile.setFloat("Games_Volume", 0.5f);
    profile.setBool("UserAgreement", true);
    profile.setString("UB1", "https://elsewhere.invalid/");
    const std::string record = dumpOf(profile);

    // The profile that the scripts meet: another device's, so that a script that runs changes it.
    profile.setString("Games_Nickname", "here");
    profile.setInt64("Games_Points", 5);
    profile.setString("UB1", "https://home.invalid/");
    const std::string before = dumpOf(profile);

    Mutator mutator(9, "\n,'(); ");
    int ran = 0;
    for (int count = mutationCount(); count > 0; --count) {
        const std::string script = mutator.mutate(record);
        if (!profile.execScript(script, false, Configuration::isAddressKey)) {
            ASSERT_EQ(dumpOf(profile), before) << "changed by " << testing::PrintToString(script);
            continue;
        }
        ++ran;
        ASSERT_EQ(profile.getString("UB1"), "https://home.invalid/") << "led by " << testing::PrintToString(script);
        ASSERT_TRUE(profile.setString("Games_Nickname", "here")) << "broken by " << testing::PrintToString(script);
        ASSERT_EQ(profile.getString("Games_Nickname"), "here");
        ASSERT_TRUE(profile.execScript(before)) << "broken by " << testing::PrintToString(script);
        ASSERT_EQ(dumpOf(profile), before);
    }
    EXPECT_GT(ran, 0);
}
