#pragma once

#include "dialogs/BaseDialog.h"

#include <cstdint>
#include <vector>

struct WebReply;

/// Turns the member's coins into points: it asks for the table of exchanges, shows the coins and points, lets the
/// player pick an entry from a drop-down list, asks once more and sends the exchange. It stays open for more until it
/// is cancelled, which is its only result.
class DialogExchange : public ResultDialog<DialogExchange>
{
public:
    struct EXCHANGE
    {
        uint16_t coin = 0;
        uint32_t point = 0;
    };

    static DialogExchange* createDialog(BaseScene* scene);

    const std::vector<EXCHANGE>& table() const { return table_; }
    /// Opens the drop-down list of the table.
    void onButtonSelectCoin();
    /// Shows that entry; out of range does nothing.
    void selectCoin(int index);

protected:
    bool create() override;
    /// Asks whether to exchange the chosen coins.
    void onButtonOK() override;

private:
    explicit DialogExchange(BaseScene* scene);

    void addPage();
    void addFields();
    void askTable();
    void sendExchange(uint16_t coin);
    void onExchangeReply(const WebReply& reply);
    void readReply(const WebReply& reply);
    void updateBalance();
    void showBag(int index);
    /// The chosen coins, which the label "coinchange" keeps as its tag.
    uint16_t chosenCoin() const;

    std::vector<EXCHANGE> table_;
    bool askingTable_ = false;
};
