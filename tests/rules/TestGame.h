#pragma once

#include "rules/CKivCore.h"

#include <stdexcept>

inline constexpr uint16_t kHuman = 1;
inline constexpr uint64_t kStartingPoints = 10000;

/// A deal that a test lays out. Hand i sits at seat i, and seat 0 deals.
struct Deal
{
    int humanSeat = 0;
    /// An empty text stands for a bystander, who discards whatever they draw and claims nothing.
    std::array<std::string, kSeatCount> hands;
    /// What a dealing bystander discards first.
    std::string firstDiscard = "N";
    std::string frontDraws;
    std::string backDraws;
    /// Changes anything else before the first turn.
    std::function<void(TableState&)> adjust;
    /// A seat that nobody joins.
    int emptySeat = -1;
    /// The human's join asks to start the session.
    bool humanFirst = false;
};

/// An offline server with one human and three computers, and a record of what it has sent.
class TestGame
{
public:
    struct Sent
    {
        GameMsgHeader header;
        std::string text;
        uint16_t addressee = 0;
    };

    explicit TestGame(uint32_t seed = 1);

    static uint16_t computerAt(int seat) { return kFirstComputerId + 1 + seat; }

    void start(int humanSeat = 0, int emptySeat = -1, bool humanFirst = false);
    void start(const Deal& deal);

    // Each of these forgets what was sent before it.
    void receive(const std::string& text);
    void answer(MsgCode code) { receive(answerHeader(code).build()); }
    void answer(MsgCode code, uint8_t value) { receive(GameMsgByte{answerHeader(code), value}.build()); }
    void claim(ActionKind kind, const ActionTiles& tiles = {});
    void discard(std::string_view tile);
    /// Lets the server answer the open prompt, or goes on after a result.
    void playOn() { answer(prompt.code == MsgCode::Result ? MsgCode::Continue : MsgCode::AutoAnswer); }

    GameMsgHeader answerHeader(MsgCode code) const { return {code, prompt.serial, kHuman}; }
    CKivCard& human() { return *core.table().handOf(kHuman); }
    std::vector<int> codes() const;
    bool hasSent(MsgCode code) const;

    /// The last message of this code; throws when there is none.
    template <class Record>
    Record last(MsgCode code) const
    {
        for (auto message = sent.rbegin(); message != sent.rend(); ++message) {
            if (Record record; message->header.code == code && record.parse(message->text))
                return record;
        }
        throw std::runtime_error("no message " + std::to_string(static_cast<int>(code)));
    }

    CKivCore core;
    std::vector<Sent> sent;
    /// The header of the last prompt or result.
    GameMsgHeader prompt;
    /// Runs inside the message callback.
    std::function<void(const Sent&)> onMessage;
};
