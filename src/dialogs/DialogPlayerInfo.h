#pragma once

#include "dialogs/BaseDialog.h"
#include "dialogs/PlayerPool.h"

#include <string>
#include <vector>

struct WebReply;
class ListView;

/// The card of another player: picture, level, name and the records that the server sends. Each player's card is
/// asked for at most once in ten minutes.
class DialogPlayerInfo : public BaseDialog
{
public:
    struct RECORD
    {
        std::string name;
        std::string value;
    };

    /// The key is a member's number in decimal, or an offline player's id.
    static DialogPlayerInfo* createDialog(BaseScene* scene, const std::string& key, PlayerPool pool);

    /// Where the card is kept: the key may be any text, so all but letters, digits, "-" and "_" is escaped.
    static std::string cacheName(std::string_view key);
    const std::vector<RECORD>& records() const { return records_; }

protected:
    bool create() override;
    bool onKeyboard(KeyAction action, KeyCode key) override;
    bool onMouseScroll(float x, float y) override;

private:
    DialogPlayerInfo(BaseScene* scene, std::string key, PlayerPool pool);

    void close();
    void onPlayerInfoReply(const WebReply& reply);
    void showInfo(const std::string& nickname, const std::string& time, int level, int icon);

    std::string key_;
    PlayerPool pool_;
    std::vector<RECORD> records_;
    ListView* recordList_ = nullptr;
};
