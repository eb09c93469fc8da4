// The profile's statistics page, and the clearing of the whole offline record.

#include "app/App.h"
#include "app/BaseScene.h"
#include "app/MenuScenes.h"
#include "assets/Global.h"
#include "foundation/Language.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Function.h"
#include "foundation/core/Text.h"
#include "member/DialogMemberSingle.h"
#include "member/DialogReset.h"
#include "member/ProfileViews.h"
#include "widgets/Buttons.h"
#include "widgets/FigureRow.h"
#include "widgets/ListView.h"

#include "platform/engine/render/ClippingNode.h"
#include "platform/engine/scene/Director.h"

#include <fmt/format.h>

using namespace ax;

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// Each pair is the start of a profile key and the pattern of its label. The period's number is
// appended to the key but goes into the middle of the label: period 2 of the first pair reads
// "Games_MonthPoint2" under "member_single_winpont2month".
constexpr std::string_view kPeriodGroups[][2] = {
    {"Games_MonthPoint", "member_single_winpont{}month"}, {"Games_MonthZhimo", "member_single_zhimo{}month"},
    {"Games_MonthHu", "member_single_hu{}month"},         {"Games_MonthWinTai", "member_single_wintai{}month"},
    {"Games_WeekPoint", "member_single_winpont{}week"},   {"Games_WeekZhimo", "member_single_zhimo{}week"},
    {"Games_WeekHu", "member_single_hu{}week"},           {"Games_WeekWinTai", "member_single_wintai{}week"},
};
// Periods are numbered from 1, so the keys end in 1, 2 and 3.
constexpr int kPeriods = 3;

int64_t stored(std::string_view key, int64_t defaultValue = 0)
{
    return ProfileSqlite::getInstance()->getInt64(key, defaultValue);
}

// The share of the hands as a percentage with two decimals: 1 of 3 gives "33.33%". With no hands
// played the early return avoids a division by zero.
std::string rate(int64_t count, int64_t hands)
{
    if (hands < 1)
        return "0.00%";
    return fmt::format("{:.2f}%", static_cast<float>(count) * 100.f / static_cast<float>(hands));
}

// The largest unit that is not zero chooses the text, and the smaller ones are passed along even
// when they are zero. So 3605 seconds use "time_spend2" with 1, 0 and 5, while 59 seconds use
// "time_spend4" with 59 alone.
std::string duration(int64_t seconds)
{
    const DurationParts parts = Function::splitSeconds(seconds);
    if (parts.days > 0)
        return localized("time_spend1", parts.days, parts.hours, parts.minutes, parts.seconds);
    if (parts.hours > 0)
        return localized("time_spend2", parts.hours, parts.minutes, parts.seconds);
    if (parts.minutes > 0)
        return localized("time_spend3", parts.minutes, parts.seconds);
    return localized("time_spend4", parts.seconds);
}

/// The figures of one kind of game: "" for the usual ones, "C" for those in which tiles were swapped.
class Figures
{
public:
    // Keeps a reference to the rows, which must outlive this object, but its own copy of the
    // suffix.
    Figures(Rows& rows, std::string_view suffix) : rows_(rows), suffix_(suffix) {}

    // The suffix goes behind the whole key: "Games_Hu" is read as "Games_HuC" for the swapped
    // games.
    int64_t get(std::string_view key) const { return stored(std::string(key) + suffix_); }
    int64_t hands() const { return get("Games_TotalRound"); }

    void add(std::string_view label, std::string value) const
    {
        // Both kinds of game share their labels. A swapped game's row gets an extra piece of text
        // behind the label, which tells the two apart in the one table.
        const std::string title =
            suffix_.empty() ? localized(label) : localized(label) + localized("member_single_change3title");
        rows_.emplace_back(title, std::move(value));
    }
    void addCount(std::string_view label, std::string_view key) const { add(label, formatThousands(get(key))); }
    // Divides by the hands of the same kind of game, so a swapped game's count is never measured
    // against the usual games.
    void addRate(std::string_view label, int64_t count) const { add(label, rate(count, hands())); }

private:
    Rows& rows_;
    std::string suffix_;
};

// These rows appear even when their value is zero, except for the last update, which is left out
// until there is one.
void addPlainFigures(Rows& rows)
{
    const Figures figures(rows, "");
    // A profile without a creation time shows the present moment. A stored time of zero or less
    // leaves the value empty but keeps the row.
    const int64_t created = stored("Games_CreateTime", Function::nowSeconds());
    figures.add("member_single_firstlogin", created > 0 ? Function::formatDateTime(created) : "");
    // The points are read without going through Figures, as one balance serves both kinds of game.
    // A profile that has none stored yet shows 10,000.
    figures.add("member_single_point", formatThousands(stored("Games_Point", 10000)));
    figures.addCount("member_single_winpoint", "Games_WinPoint");
    figures.addCount("member_single_losepoint", "Games_LosePoint");
    // Each name makes two labels, so "hu" gives "member_single_hu" for the count and
    // "member_single_hurate" for its share of the hands.
    for (const auto& [label, key] :
         {std::pair{"zhimo", "Games_Zhimo"}, {"hu", "Games_Hu"}, {"gun", "Games_Gun"}, {"lose", "Games_Lose"}}) {
        figures.addCount(fmt::format("member_single_{}", label), key);
        figures.addRate(fmt::format("member_single_{}rate", label), figures.get(key));
    }
    // The two ways of winning are added before the division, as are the two ways of losing below.
    // With 12 and 18 wins in 200 hands the row shows "15.00%".
    figures.addRate("member_single_totalwinrate", figures.get("Games_Zhimo") + figures.get("Games_Hu"));
    figures.addRate("member_single_totalloserate", figures.get("Games_Lose") + figures.get("Games_Gun"));
    figures.addCount("member_single_wintai", "Games_WinTai");
    figures.addCount("member_single_losetai", "Games_LoseTai");
    figures.addCount("member_single_playround", "Games_TotalRound");
    figures.add("member_single_totaltime", duration(figures.get("Games_TotalTime")));
    if (const int64_t last = figures.get("Games_LastUpdate"); last > 0)
        figures.add("member_single_lastupdate", Function::formatDateTime(last));
}

/// Only the figures that there are.
void addSwapFigures(Rows& rows)
{
    const Figures figures(rows, "C");
    // A count of zero drops both its rows, the count and its rate.
    const auto countWithRate = [&figures](std::string_view name, std::string_view key) {
        if (figures.get(key) <= 0)
            return;
        figures.addCount(fmt::format("member_single_{}", name), key);
        figures.addRate(fmt::format("member_single_{}rate", name), figures.get(key));
    };
    // Needs hands as well as a count, because rate() would otherwise answer "0.00%" for wins that
    // do exist.
    const auto totalRate = [&figures](std::string_view label, int64_t count) {
        if (count > 0 && figures.hands() > 0)
            figures.addRate(label, count);
    };
    // An empty row sets the swapped games apart from the rows above. Time played in such games
    // decides whether it is there, not the rows that follow.
    if (figures.get("Games_TotalTime") > 0)
        rows.emplace_back();
    countWithRate("zhimo", "Games_Zhimo");
    countWithRate("hu", "Games_Hu");
    totalRate("member_single_totalwinrate", figures.get("Games_Zhimo") + figures.get("Games_Hu"));
    countWithRate("gun", "Games_Gun");
    countWithRate("lose", "Games_Lose");
    totalRate("member_single_totalloserate", figures.get("Games_Gun") + figures.get("Games_Lose"));
    for (const auto& [label, key] : {std::pair{"member_single_wintai", "Games_WinTai"},
                                     {"member_single_losetai", "Games_LoseTai"},
                                     {"member_single_playround", "Games_TotalRound"}}) {
        if (figures.get(key) > 0)
            figures.addCount(label, key);
    }
    if (figures.get("Games_TotalTime") > 0)
        figures.add("member_single_totaltime", duration(figures.get("Games_TotalTime")));
    if (figures.get("Games_LastUpdate") > 0)
        figures.add("member_single_lastupdate", Function::formatDateTime(figures.get("Games_LastUpdate")));
}

void addPeriodFigures(Rows& rows)
{
    // All periods of one figure come before the next figure, and a period whose value is zero or
    // missing is skipped. The label pattern comes from the table at run time, so fmt::runtime has
    // to exempt it from the format check at compile time.
    for (const auto& [key, label] : kPeriodGroups) {
        for (int period = 1; period <= kPeriods; ++period) {
            if (const int64_t value = stored(fmt::format("{}{}", key, period)); value > 0)
                rows.emplace_back(localized(fmt::format(fmt::runtime(label), period)), formatThousands(value));
        }
    }
}

// The order of these calls is the order of the table: the usual games, the swapped ones, the
// periods, and at the end the referrer if one is known.
Rows readRows()
{
    Rows rows;
    addPlainFigures(rows);
    addSwapFigures(rows);
    addPeriodFigures(rows);
    if (!App::referrerId.empty())
        rows.emplace_back(localized("member_referrer"), App::referrerId);
    return rows;
}

} // namespace

void DialogMemberSingle::pageRecord(Node* page)
{
    Sprite* bar = addSprite(page, atlasMisc, "membertitlebg", {.position = {403, 548}});
    addLabel(bar, localized("member_record"), {.size = 40, .outline = {{3, 16, 80, 255}, 2}, .position = {300, 32}});
    addButton(bar,
              {.atlas = &atlasLocale, .frames = "btnclear", .position = {650, 32}, .name = "clear", .focusOrder = 1},
              [this] { askReset(); });

    // The list does not hold the texts itself. Its callbacks read rows_ through this dialog
    // whenever they need a count or a row, so rows_ is filled before the list is created and has
    // to stay unchanged while the list shows it.
    rows_ = readRows();
    recordTable_ =
        ListView::create(kStatisticsArea.size, {.count = [this] { return rows_.size(); },
                                                .height = kStatisticsRow.size.height,
                                                .fill =
                                                    [this](Node& row, size_t index) {
                                                        fillStatisticsRow(row, rows_[index].first, rows_[index].second,
                                                                          index, kStatisticsRow);
                                                    }});
    recordTable_->setPosition(kStatisticsArea.origin);
    // The table goes into the page inside the clipping node, which keeps rows that are scrolled
    // past the edge from being drawn over the rest of the page.
    page->addChild(Global::clipScrollView(recordTable_));
}

void DialogMemberSingle::askReset()
{
    BaseScene* scene = getScene();
    if (!scene || !pageNode(Page::Record))
        return;
    auto* dialog = DialogReset::createDialog(scene, DialogReset::Mode::OfflineRecord);
    // The callback captures nothing and works only through global objects, so it does not depend
    // on this dialog still being there when the player answers.
    dialog->onResult = [](DialogReset*, DialogResult result) {
        if (result != DialogResult::Confirm)
            return;
        ProfileSqlite& profile = *ProfileSqlite::getInstance();
        // Removes the figures, best hands, history, nickname and points alike, since all their
        // keys contain "Games_". Keys without it stay, among them "MyReferrerID".
        for (const auto& [key, value] : profile.getAll()) {
            if (key.find("Games_") != std::string::npos)
                profile.remove(key);
        }
        profile.setBool("Restore", false);
        App::showSceneLoading();
        // The login scene is created only after the record has been removed, so whatever it reads
        // from the profile is already the cleared state.
        BaseScene::switchScene(Director::getInstance()->getRunningScene(), createMenuScene(MenuMode::Login));
    };
    dialog->show();
}
