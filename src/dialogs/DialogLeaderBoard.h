#pragma once

#include "dialogs/BaseDialog.h"
#include "dialogs/PlayerPool.h"

#include <string>
#include <vector>

struct WebReply;
class ListView;

/// The leaderboards: their kinds on the left, the chosen one's rows on the right. A row opens its player's card.
/// Each board is asked for at most once in ten minutes, and one at a time.
class DialogLeaderBoard : public ResultDialog<DialogLeaderBoard>
{
public:
    struct RECORD
    {
        /// Online only.
        uint32_t userId = 0;
        /// Offline only.
        std::string userIdText;
        uint16_t rank = 0;
        /// Above 65280 a member's uploaded picture.
        uint16_t icon = 0;
        uint8_t level = 0;
        std::string name;
        /// The board's value, as the server writes it.
        std::string data;
    };

    static DialogLeaderBoard* createDialog(BaseScene* scene, PlayerPool pool);

    /// Does nothing while a board is loading or when that board is shown.
    void showLeaderboard(int kind);
    const std::vector<uint8_t>& kinds() const { return kinds_; }
    const std::vector<RECORD>& records() const { return records_; }
    /// 0 until a board has been shown.
    int shownKind() const { return shownKind_; }

protected:
    bool create() override;
    bool onMouseScroll(float x, float y) override;
    bool onMouseMove(float x, float y) override;

private:
    DialogLeaderBoard(BaseScene* scene, PlayerPool pool);

    bool online() const { return pool_ == PlayerPool::Online; }
    void listKinds();
    void addPage();
    void addOwnCard();
    void onLeaderboardReply(int kind, const WebReply& reply);
    void fillKind(ax::Node& row, size_t index) const;
    void markKinds();
    void fillRecord(ax::Node& row, size_t index) const;
    void openCard(size_t index);

    PlayerPool pool_;
    std::vector<uint8_t> kinds_;
    std::vector<RECORD> records_;
    bool busy_ = false;
    int shownKind_ = 0;
    ListView* board_ = nullptr;
    ListView* kindList_ = nullptr;
    ListView* underMouse_ = nullptr;
};
