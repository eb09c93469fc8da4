#pragma once

#include "foundation/core/CryptNum.h"
#include "rules/CKivAI.h"
#include "rules/GameMsg.h"
#include "rules/LuckAssist.h"
#include "rules/TableState.h"

#include <deque>
#include <functional>

/// One player's part of a settlement, as the session callback gets it.
struct SESSION_INFO
{
    uint32_t code = 3503;
    uint16_t userId = 0;
    /// The points before the change; the callback leaves the points after it here.
    uint64_t points = 0;
    /// What the callback leaves here for the winner is sent as `GameMsgResult::winnerGain`.
    int32_t out = 0;
    uint32_t joinValue = 0;
    int32_t change = 0;
    ResultRole role = ResultRole::Uninvolved;
    uint8_t humans = 0;
};

struct RuleSettings
{
    /// Only passed on to the table.
    uint8_t pace = 10;
    uint8_t claimSeconds = 10;
    uint8_t discardSeconds = 10;
    uint8_t drawSeconds = 5;
    uint8_t resultSeconds = 30;
    /// Option requests that a player may make in one turn.
    uint8_t requestLimit = 5;
    /// A computer declares ready when more copies of its waits than this are live.
    uint8_t readyThreshold = 4;
    // When one of these is off, that situation ends the hand as drawn.
    bool keepOnFourKongs = true;
    bool keepOnFourReady = true;
    bool keepOnFourWinds = true;
    bool keepOnNineKinds = true;
    /// They still win with flowers and by robbing a kong.
    bool computersNeverWin = false;
    /// A computer passes a win on a discard while a third player's dealer streak is above this.
    uint8_t streakLimit = 0;
};

/// The number in an `EngineError` message. Most say which player had no hand when one was needed.
enum class EngineError : uint8_t {
    NoOptionRequester = 1,
    NoHintRequester = 3,
    UnreadableMessage = 4,
    NoHumanPlayer = 5,
    NoDiscarder = 6,
    NoDrawer = 7,
    NoReadyAnswerer = 8,
    EmptySeat = 10,
    NoClaimant = 11,
    NoKongDrawer = 12,
    NoDrawingPlayer = 13,
    NoDiscardingPlayer = 15,
    NoFlowerWinner = 17,
    NoReadyDeclarer = 18,
    NoActor = 19,
    FalseSelfDraw = 20,
    FalseWin = 21,
    FalseMeld = 22,
    FalseKong = 23,
    NoAutoDiscarder = 24,
};

/// The offline game server. It is spoken to only in game messages and has no thread or timer: inside
/// `receiveMessage` it plays the computers' turns until a human must answer, and sends what happens to the message
/// callback. A session starts with four `Join` messages and one `Start`. Use it from one thread.
class CKivCore
{
public:
    /// The addressee is a user id, or 0 for the whole table.
    using MessageCallback = std::function<void(const std::string& text, uint16_t addressee)>;
    using SessionCallback = std::function<void(SESSION_INFO*)>;

    /// Fills `styleTable`; call it before the first hand is played.
    static void initStyleTable();
    static void setStyle(Pattern pattern, int tai, const std::string& name);

    void setMessageCallback(MessageCallback callback) { messageCallback_ = std::move(callback); }
    /// Called at a win for each player whose points change. Without one, the server moves the points itself.
    void setSessionCallback(SessionCallback callback) { sessionCallback_ = std::move(callback); }
    void setLuck(uint32_t player, uint32_t computer, uint32_t minp, uint32_t maxc, uint32_t factorp, uint32_t factorc);

    /// A call from inside the message callback only queues, but for the requests of auto-play, a hint or options,
    /// which are answered at once. After an `EngineError` the game stands still for good.
    void receiveMessage(const std::string& text);

    /// Exchanges a concealed tile for a different one from the wall that is no flower. Returns the new tile, or
    /// `tile` when nothing was exchanged.
    Tile switchCard(uint16_t userId, Tile tile);

    /// Strikes from the open claim prompt what a hand that was changed by `switchCard` can no longer claim, and gives
    /// what is left of it. Any other prompt comes back as it is.
    GameMsgClaimOptions reviseClaimPrompt(const GameMsgClaimOptions& sent);

    /// Gives a seat to another player in the middle of the game. A computer answers the prompt that it inherits.
    void replacePlayer(uint16_t userId, uint16_t newUserId);

    /// For a host that shows the game to a newcomer or keeps the points itself; change it only between two calls.
    TableState& table() { return table_; }
    const TableState& table() const { return table_; }

    RuleSettings settings;
    /// Points for each win, and for each tai.
    CryptNum baseStake{100};
    CryptNum taiStake{50};

private:
    /// What the turn machine does next.
    enum class TurnState { Begin, Draw, AfterDraw, Discard, AfterDiscard, Claims, NextSeat };
    /// What the turn loop does next.
    enum class TurnResult { Advance, ResolveClaims, Wait };

    /// What one player may do about a discard, a kong or their own draw.
    struct ClaimEntry
    {
        uint16_t userId = 0;
        uint16_t fromUser = 0;
        Tile tile = 0;
        bool ownDraw = false;
        ActionSet kinds;
        ClaimChoices kongs;
        TileRow chows;

        void offerKongs(const ClaimChoices& choices);
        void offerChows(const TileRow& choices);
        /// The tiles with which to answer, for the first of the choices of this kind.
        ActionTiles firstChoice(ActionKind kind) const;
        bool offersWin() const { return kinds.has(ActionKind::WinOnDiscard) || kinds.has(ActionKind::SelfDraw); }
    };

    // CKivCore.cpp: messages in and out.
    void dispatchMessages();
    void handleMessage(const std::string& text);
    void handleAnswer(const GameMsgHeader& header, const std::string& text);
    void answerDiscard(const std::string& text);
    void answerReady(const std::string& text);
    void queueMessage(std::string text) { queue_.push_back(std::move(text)); }
    void join(const std::string& text);
    void send(const std::string& text, uint16_t addressee = 0) const;
    void sendError(EngineError error);
    /// Sends the error when the user has no hand.
    CKivCard* requireHand(uint16_t userId, EngineError error);

    // CKivCoreDeal.cpp: from the seating to the first turn.
    void startSession();
    void beginNextHand();
    void startHand();
    void newRound();
    void dealTiles();
    void applyPresets();
    GameMsgFlowers replaceInitialFlowers();

    // CKivCoreTurn.cpp: the turn machine.
    void step();
    void advanceState();
    void resumeAt(TurnState state, TurnResult result = TurnResult::Advance);
    void beginTurn(CKivCard& hand);
    std::optional<DrawnHandKind> checkDrawnHand(CKivCard& hand) const;
    void offerDraw(CKivCard& hand);
    void drawCard(CKivCard& hand, bool fromFront);
    bool winWithFlowers();
    void offerDiscard(CKivCard& hand);
    int chooseDiscardSlot(const CKivCard& hand) const;
    void discard(CKivCard& hand, int slot);
    void offerReady(CKivCard& hand);
    bool wantsReady(const CKivCard& hand) const;
    void declareReady(CKivCard& hand);
    /// Opens a prompt under a fresh serial and gives its header.
    GameMsgHeader openPrompt(MsgCode code, uint16_t userId);
    void sendPrompt(MsgCode code, const CKivCard& hand, int seconds);
    int claimSeconds(const CKivCard& hand, int minimum) const;

    // CKivCoreClaims.cpp: who may claim what, and who is asked first.
    void offerOwnOptions(CKivCard& hand);
    void collectClaims();
    ClaimEntry claimsOnDiscard(CKivCard& hand, bool mayChow) const;
    bool mayWin(const CKivCard& hand) const;
    void resolveClaims();
    bool resolveWins();
    bool computerTakesWin(const ClaimEntry& entry) const;
    static void describeClaims(const ClaimEntry& entry, GameMsgClaimOptions& message);
    void sendClaimPrompt(const CKivCard& hand, const ClaimEntry& entry);
    void pruneClaim(const CKivCard& hand, ClaimEntry& entry) const;
    CKivCard* handAfterTurn(int steps);
    ClaimEntry* entryOf(uint16_t userId);
    void closeEntry(uint16_t userId);

    // CKivCoreRequests.cpp: what a human may ask of the server.
    void setAutoPlay(const std::string& text);
    void sendHint(uint16_t userId);
    void requestOptions(uint16_t userId);
    ClaimEntry findRequestedOptions(CKivCard& hand) const;
    void autoAnswer();
    std::optional<std::string> chooseAnswer(const GameMsgHeader& prompt);
    GameMsgAction chooseClaim(const GameMsgHeader& answer);

    // CKivCoreActions.cpp: carrying a claim out. An entry is passed by value where the entries are cleared meanwhile.
    void answerClaim(const std::string& text);
    bool claimHolds(CKivCard& hand, const ClaimEntry& entry, ActionKind kind, const ActionTiles& tiles) const;
    void act(CKivCard& hand, const ClaimEntry& entry, ActionKind kind);
    void doAction(CKivCard& hand, ClaimEntry entry, ActionKind kind, const ActionTiles& tiles);
    void passClaim(CKivCard& hand, const ClaimEntry& entry);
    void claimChow(CKivCard& hand, const ClaimEntry& entry, const ActionTiles& tiles);
    void claimPong(CKivCard& hand, const ClaimEntry& entry, ActionTiles tiles);
    void finishMeld(CKivCard& hand, const ClaimEntry& entry, ActionKind kind, const ActionTiles& tiles);
    void claimKong(CKivCard& hand, const ClaimEntry& entry, Tile tile);
    void offerRobbing(const CKivCard& kongHand, Tile tile);
    void drawAfterKong(CKivCard& hand);
    void claimWin(CKivCard& hand, const ClaimEntry& entry, ActionKind kind);
    void announceAction(const CKivCard& hand, uint16_t fromUser, ActionKind kind, const ActionTiles& tiles = {});

    // CKivCoreSettlement.cpp: the end of a hand.
    /// `payer` is null when all three pay. False, with nothing changed, when the hand does not win.
    bool win(ActionKind kind, Tile tile, CKivCard& winner, const CKivCard* payer);
    void assignRoles(CKivCard& winner, const CKivCard* payer);
    int scoreWin(ActionKind kind, Tile tile, CKivCard& winner);
    /// `tile`, unless the dealer wins on the dealt hand, which holds it already.
    int tileFromOutside(Tile tile) const { return table_.openingTurn ? CKivCard::kAsHeld : tile; }
    GameMsgResult settle(CKivCard& winner, int tai);
    GameMsgResult::Player collectPayment(CKivCard& payer, int winnerTai);
    int32_t changePoints(CKivCard& hand, int32_t change);
    void passTheDeal(const CKivCard& winner);
    void revealHands() const;
    void endAsDrawn(DrawnHandKind kind, uint16_t userId);
    void continueRound();

    TableState table_;
    CKivAI computer_{table_};
    LuckAssist luck_;
    MessageCallback messageCallback_;
    SessionCallback sessionCallback_;

    std::deque<std::string> queue_;
    bool dispatching_ = false;
    bool failed_ = false;
    bool started_ = false;
    /// The north round is over: the next continue draws new seats.
    bool sessionEnded_ = false;
    /// Both are used by the next deal only.
    std::string dealPlanText_;
    std::string presetHandText_;

    TurnState turnState_ = TurnState::Begin;
    TurnResult turnResult_ = TurnResult::Wait;
    /// The header of the prompt that waits for its answer.
    std::optional<GameMsgHeader> prompt_;
    /// An answer to it has been chosen and waits in the queue: asking for one again does nothing.
    bool autoAnswerQueued_ = false;
    /// The open claims, at most one for each player, in the order in which they are asked.
    std::vector<ClaimEntry> entries_;
    uint16_t lastDiscarder_ = 0;
    Tile lastDrawnTile_ = 0;
    /// What a computer does not discard right after a chow or pong.
    std::array<Tile, 2> barredDiscards_{};
    /// The player whose replacement tile waits until nobody has robbed the kong.
    std::optional<uint16_t> kongDrawer_;
};
