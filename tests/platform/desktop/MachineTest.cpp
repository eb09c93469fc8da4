/*
 * Checks what the program finds out about its machine and user: identifiers, versions, computer
 * name, battery, language and whether another copy is running. Files the system would provide are
 * written into temporary folders that are passed in as the root, and the language is set through
 * environment variables, so most results don't depend on the real machine.
 */
#include "platform/desktop/Machine.h"

#include "platform/desktop/InstanceLock.h"
#include "platform/desktop/SystemLanguage.h"
#include "platform/engine/base/FileUtils.h"
#include "support/desktop/ScopedEnvironment.h"
#include "support/files/TempFolder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

using testing::MatchesRegex;

namespace {

// Drops the line end, and gives an empty text if the file cannot be opened.
std::string firstLine(const std::string& path)
{
    std::string line;
    std::getline(std::ifstream(path), line);
    return line;
}

} // namespace

TEST(Machine, DescribesItselfInTheFormsThatTheServerTakes)
{
    EXPECT_THAT(createUuidText(), MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(createUuidText(), createUuidText());
    EXPECT_THAT(getOsVersionNumber(), MatchesRegex("[1-9][0-9]*(\\.[0-9]+){3}"));
    EXPECT_THAT(getFileVersionText(), MatchesRegex("[0-9]+(\\.[0-9]+){3}"));
    EXPECT_THAT(getWindowsVersionText(), MatchesRegex("[^\"]+ \\[[^\"]*\\] .+ x64"));
}

TEST(Machine, NamesItselfAndItsBuild)
{
    EXPECT_EQ(getComputerName(), shortComputerName(firstLine("/proc/sys/kernel/hostname")));
    // The limit is 15 characters. 麻將桌-evening-tab has 3 + 12 = 15 of them, though 21 bytes in
    // UTF-8.
    const std::pair<std::string_view, std::string_view> names[] = {
        {"", ""},
        {"mahjong", "mahjong"},
        {"fifteen-letters", "fifteen-letters"},
        {"sixteen-letters!", "sixteen-letters"},
        {"a-name-as-long-as-the-kernel-allows-which-is-sixty-three-letter", "a-name-as-long-"},
        // Characters, not bytes, and never half of one.
        {"麻將桌-evening-table", "麻將桌-evening-tab"},
        {"fourteen-chars麻將", "fourteen-chars麻"},
    };
    for (const auto& [name, cut] : names)
        EXPECT_EQ(shortComputerName(name), cut) << name;
    EXPECT_EQ(getVersionResourceString("ProductVersion"), getFileVersionText());
    EXPECT_EQ(getVersionResourceString("FileVersion"), getFileVersionText());
    EXPECT_EQ(getVersionResourceString("CompanyName"), "");

    const TempFolder root;
    // No file at all gives an empty identifier. The steps below then show the precedence: the one
    // in etc wins over the one in var/lib/dbus, but only once it has content.
    EXPECT_EQ(getMachineIdentifier(root.path()), "");
    root.write("var/lib/dbus/machine-id", "0123456789abcdef0123456789abcdef\n");
    EXPECT_EQ(getMachineIdentifier(root.path()), "0123456789abcdef0123456789abcdef");
    root.write("etc/machine-id", "\n");
    EXPECT_EQ(getMachineIdentifier(root.path()), "0123456789abcdef0123456789abcdef") << "an empty file is not an id";
    root.write("etc/machine-id", "fedcba9876543210fedcba9876543210\n");
    EXPECT_EQ(getMachineIdentifier(root.path()), "fedcba9876543210fedcba9876543210");
}

TEST(Machine, ReadsItsOwnBatteryAndNotTheMouses)
{
    const TempFolder supplies;
    const auto battery = [&](const std::string& folder) {
        // The -1 values are there to be overwritten: even when nothing is known, state and percent
        // must be set, to 0. The names bound below refer into result, so the call fills it
        // directly.
        std::tuple<bool, int, int> result{false, -1, -1};
        auto& [known, state, percent] = result;
        known = getBatteryState(state, percent, supplies.path(folder));
        return result;
    };
    EXPECT_EQ(battery("absent"), std::tuple(false, 0, 0));

    supplies.write("AC/type", "Mains\n");
    supplies.write("A-mouse/type", "Battery\n");
    supplies.write("A-mouse/scope", "Device\n");
    supplies.write("A-mouse/capacity", "5\n");
    // The supplies could be read, but the one battery has the scope of a device and doesn't count.
    // That gives state 0 and 255 for the percentage, not the mouse's 5.
    EXPECT_EQ(battery(""), std::tuple(true, 0, 255));

    supplies.write("BAT0/type", "Battery\n");
    supplies.write("BAT0/capacity", "63\n");
    // The status is rewritten while the capacity stays at 63, so only the state may change.
    for (const auto& [status, state] : {std::pair{"Charging\n", 2}, {"Discharging\n", 4}, {"Full\n", 5}}) {
        supplies.write("BAT0/status", status);
        EXPECT_EQ(battery(""), std::tuple(true, state, 63)) << status;
    }
}

TEST(StringTable, FollowsTheUsersFirstLanguage)
{
    // The fallback when LANGUAGE is empty, as in the first case. Otherwise the first entry
    // decides: zh_TW gives the traditional title although en_US follows, and zh_SG the simplified
    // one.
    const ScopedEnvironment locale("LC_ALL", "en_US.UTF-8");
    for (const auto& [languages, title] :
         {std::pair{"", "Zelomar Mahjong"}, {"zh_TW:en_US", "澤洛瑪麻將"}, {"zh_SG", "泽洛玛麻将"}}) {
        const ScopedEnvironment preference("LANGUAGE", languages);
        EXPECT_EQ(ax::loadResourceString(201), title);
    }
    EXPECT_EQ(ax::loadResourceString(202), "");
}

TEST(InstanceLock, LastsAsLongAsItsHolder)
{
    const TempFolder writable;
    // Has to come before the first lock, so that a running game's own folder plays no part.
    ax::FileUtils::getInstance()->setWritablePath(writable.path());
    {
        const InstanceLock first("game");
        EXPECT_FALSE(first.isHeldElsewhere());
        // This temporary is gone at the end of the statement. Asking a second time shows that its
        // destructor didn't release the lock of the first holder.
        EXPECT_TRUE(InstanceLock("game").isHeldElsewhere());
        EXPECT_TRUE(InstanceLock("game").isHeldElsewhere()) << "a refused copy leaves the lock in place";
    }
    // SIGKILL runs no destructors, so the lock has to vanish with the process itself. Should the
    // lock be refused, the child isn't killed and the expectation below fails.
    const auto crashWhileHolding = [] {
        if (const InstanceLock lock("game"); !lock.isHeldElsewhere())
            std::raise(SIGKILL);
    };
    // Runs in a child process. The block above had to close first, or the child could not get the
    // lock.
    EXPECT_EXIT(crashWhileHolding(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_FALSE(InstanceLock("game").isHeldElsewhere());
}
