#pragma once

#include "app/Input.h"
#include "overlays/SendText.h"
#include "overlays/ShowWord.h"
#include "overlays/Wallpaper.h"
#include "overlays/WinStyle.h"
#include "overlays/WinnerInfo.h"
#include "platform/engine/scene/Node.h"
#include "rules/CKivCore.h"
#include "rules/GameMsgOnline.h"
#include "table/BoxInfo.h"
#include "table/CardOcean.h"
#include "table/CardWall.h"
#include "table/MahjongUser.h"
#include "table/Selection.h"
#include "table/TableEvents.h"
#include "table/TableTerms.h"
#include "table/TimerCounter.h"

#include <atomic>
#include <deque>

class BaseScene;

/// The game table. It receives game messages, from its own rules offline and from the server online, plays them out
/// one at a time and answers with the player's decisions.
///
/// The pump takes a message only while nothing holds it. Each message that it takes puts one hold on it, and exactly
/// one release follows: at once, after the last timed step, at the end of a show, or when the player has decided.
/// Main thread only, but for `onReceiveMessage` and `onPostMessage`.
class Kivhall : public ax::Node
{
public:
    struct ExitMessage
    {
        std::string text;
        /// Leaving now costs nothing.
        bool free = true;
    };

    /// A win waits this long at most for the pictures of its show, which a worker decodes from the moment it arrives.
    static constexpr int64_t kLongestPictureWaitMillis = 1000;

    /// `OnlineState::offlineMode` is set before. The scene adds the table and later calls `onCreate`.
    static Kivhall* create(BaseScene* scene);
    ~Kivhall() override;

    /// Builds the screen and starts the game.
    void onCreate();
    void onPause();
    void onResume();
    /// Nothing is received, played or sent afterwards. With `postEvent` the scene is told where to go.
    void leaveTable(bool postEvent);
    ExitMessage getExitMessage() const;

    // Both are acted on in the next frame.

    void onReceiveMessage(const std::string& message);
    void onPostMessage(TableEvent code, int a = 0, int b = 0);

    // Input; each answers whether it took it.

    bool onKeyPressed(KeyCode key) { return ownHand().onKey(key); }
    bool onTouch(TouchPhase phase, ax::Vec2 point);
    bool onMouseScroll(float steps) { return sendText_.scrollList(0, steps); }

    void toggleMenu() { seats.info.toggleMenu(); }
    void loadSeatVoices() { seats.loadVoices(); }
    void refreshWallpaper() { wallpaper_.showTableCloth(true); }
    /// Takes what `getBatteryState` gives.
    void setBattery(int state, int percent);

    WACTION getPendingAction() const { return pendingAction_; }
    /// The holds on the pump: 1 while a message is played out, else 0.
    int getBusy() const { return busy_; }
    /// The message that the pump took last, whose play-out may still run; 0 before the first.
    MsgCode getLastPlayed() const { return lastPlayed_; }

    /// The rules; idle online.
    CKivCore core;
    MahjongUser seats;
    /// The table ended by the server or an error, so that the player is not to blame for leaving it.
    bool serverEnded = false;

private:
    /// How the play-out of a message leaves the pump's hold.
    enum class Hold { Released, Kept };
    using Step = std::function<void()>;

    /// What the shows after a win need to know of its result.
    struct LastWin
    {
        uint16_t winnerId = kNoUser;
        std::vector<uint16_t> payerIds;
        std::vector<uint16_t> patterns;
        MeldKinds melds{};
        HandSlots tiles{};
    };

    explicit Kivhall(BaseScene* scene);

    // Kivhall.cpp: the screen, and leaving.
    CardBottom& ownHand() { return seats.getCardBottom(); }
    void preloadHandPictures();
    void preloadWinShow();
    void preloadSpecialPatternsShow();
    void addLetterbox();
    void addMenuCorner();
    /// Whether a widget of the table other than the menu corner is shown at the point of the world.
    bool showsOtherButtonAt(const ax::Node& corner, ax::Vec2 location) const;
    void showMenuCorner(bool visible);
    void applyViewMode();
    void toggleViewMode();
    void addChat();
    void startOnline();
    void sendChat(const std::string& text);
    void pauseCountdowns(bool pause);
    void sendLeave();
    /// Leaves without blame, because the game cannot go on.
    void endTable();

    // KivhallPump.cpp: messages and events in, messages out.
    void onNextFrame(Step step);
    void intake(const std::string& message);
    void processMessages();
    /// Whether the message waits for the pictures of its show, which are on their way.
    bool awaitsPictures(const std::string& message);
    void noteSignOfLife();
    void watchSignal();
    Hold playOut(const GameMsgHeader& header, const std::string& message);
    template <class Record>
    Hold play(const std::string& message, Hold (Kivhall::*playRecord)(const Record&));
    template <class Record>
    Hold playSteps(const std::string& message, Hold (Kivhall::*playRecord)(const Record&));
    void handleCommand(TableEvent code, int a, int b);
    void sendMessage(const std::string& message);
    /// The header of an answer to the last prompt.
    GameMsgHeader answer(MsgCode code) const;
    /// The next step of a play-out, at the table's speed.
    void scheduleStep(float seconds, Step step);
    Hold releaseAfter(float seconds);
    void releaseHold() { --busy_; }

    // KivhallOffline.cpp: the table as the host of the rules.
    void startOffline();
    void setUpRules();
    void checkPresetDay();
    void seatOfflinePlayers();
    void postStart();
    void sendPresetHand();
    void loadStakes();
    void onSessionEnd(SESSION_INFO& info);
    void saveStatistics(MsgCode code, const std::string& message);
    void noteResult(const GameMsgResult& result);

    // KivhallSwap.cpp: exchanging up to three tiles after the deal.
    bool offerSwap();
    void switchCardSelection(int mode);
    void showSwapPanel();
    void swapTile(Tile tile);
    void endSwap();

    // KivhallPlayers.cpp: who sits at an online table.
    Hold playPlayers(const GameMsgPlayers& message);
    void seatPlayers(std::span<const TablePlayer> players);
    void seatPlayer(const TablePlayer& player, uint8_t seat);
    void introducePlayers();
    void applyTableState(const GameMsgSeats& state);
    void restoreSeat(const GameMsgSeats::Seat& seat);
    void restoreHand(const GameMsgSeats::Hand& hand);
    void applyTableTexts(const GameMsgTexts& texts);
    Hold playSeatMarks(const GameMsgUserList& message);
    Hold playMaster(const GameMsgMaster& message);
    Hold playPlayerLeft(const GameMsgUserJoin& message);
    void announceLeaver(const std::string& nickname, int roleId, int uploadRoleId);
    Hold playPlayerJoined(const GameMsgUserRejoin& message);
    Hold playLevel(const GameMsgUserValue& message);

    // KivhallDeal.cpp: from the seat draw to the first turn.
    Hold playSeating(const GameMsgSeating& message);
    void drawSeat(const GameMsgSeating& message, uint8_t entry);
    void finishSeating();
    void rollDice(const Dice& dice, Step then);
    void waitForDice(Step then);
    Hold playRound(const GameMsgBytePair& message);
    void announceDealer(int dealer, uint8_t streak);
    Hold playNewSession();
    void clearTable();
    Hold playDicePrompt(const GameMsgHeader& prompt);
    Hold playDice(const GameMsgDice& message);
    Hold playNewHand(const GameMsgNewHand& message);
    void waitForDeal(const GameMsgNewHand& message);
    void pickUpHand(const GameMsgNewHand& message);
    void finishDeal();
    Hold playDealtFlowers(const GameMsgFlowers& message);
    void replaceDealtFlower(const GameMsgFlowers& message, size_t index);

    // KivhallTurn.cpp: draws, discards and prompts.
    void showTurn(uint16_t userId);
    void startSeatCountdown(uint16_t userId);
    void markThinking(uint16_t userId);
    void tidyHand(uint16_t userId);
    void addToHand(uint16_t userId, Tile tile);
    void removeFromHand(uint16_t userId, Tile tile);
    Hold playDrawPrompt(const GameMsgHeader& prompt);
    Hold playActing(const GameMsgHeader& header);
    Hold playTileDrawn(const GameMsgBytePair& message);
    Hold drawOwnTile(Tile tile);
    void measureSignal();
    Hold playDrawnFlowers(const GameMsgFlowers& message);
    void showDrawnFlower(const GameMsgFlowers& message, size_t index);
    void setFlowerAside(const GameMsgFlowers& message, size_t index);
    Hold playDiscardPrompt(const GameMsgByte& prompt);
    Hold playHumanDiscard(const GameMsgByte& message);
    Hold playComputerDiscard(const GameMsgByte& message);
    void showDiscard(uint16_t userId, Tile tile);
    Hold playReadyOffer(const GameMsgByte& offer);
    void showListenHint();
    Hold playClaimPrompt(const GameMsgClaimOptions& received);
    void askForClaim(const GameMsgClaimOptions& prompt);
    Hold playTurnSignal(const GameMsgUserState& message);

    // KivhallActions.cpp: melds, ready declarations and wins.
    Hold playAction(const GameMsgAction& action);
    Hold playMeld(const GameMsgAction& action);
    void layMeld(const GameMsgAction& action);
    Hold playReady(uint16_t actor);
    Hold playWinFromOther(const GameMsgAction& action);
    Hold playOwnDrawWin(const GameMsgAction& action);
    void playActionSound(uint16_t actor, std::span<const SOUNDID> voices, uint16_t reactor,
                         std::span<const SOUNDID> reactions);
    bool maySay(SOUNDID voice);
    void shakeTable();

    // KivhallResult.cpp: the end of a hand.
    void onWinShown();
    void finishWinShows();
    Hold playDrawnHand(const GameMsgUserValue& message);
    Hold playReveal(const GameMsgWinHand& message);
    void openHands(const GameMsgWinHand& message);
    void layOutWall(const std::vector<Tile>& tiles, size_t shown);
    Hold playResult(const std::string& message);
    WinnerInfo::PLAYER describeSeat(uint8_t seat);
    void chooseResult(bool exit, bool cancelAuto);
    void continueGame(bool exit, bool cancelAuto);

    // KivhallDecisions.cpp: the player's answers, and those given for the player.
    bool takePending(WACTION action);
    void stopOwnCountdown();
    void discardCard(Tile tile);
    void claimAction(ActionKind kind);
    void askForClaimTiles(GameMsgClaimOptions::Option option);
    void passAction(int packedChoice);
    void sendClaim(ActionKind kind, ActionTiles tiles);
    void onActionTimeout(WACTION action);
    void discardForPlayer();
    void warnIdlePlayer();
    void startAutoPlay();
    void stopAutoPlay();
    void setAutoPlay(bool on);
    void showRefusedTiles(Tile first, Tile second);

    ShowWord showWord_;
    Wallpaper wallpaper_;
    CardOcean ocean_;
    CardWall wall_;
    TimerCounter timer_;
    WinnerInfo winnerInfo_;
    Selection selection_;
    BoxInfo boxInfo_;
    SendText sendText_;
    WinStyle winStyle_;
    BaseScene* scene_;
    bool viewMode_ = kPerspectiveView;

    // The pump
    std::deque<std::string> queue_;
    int busy_ = 0;
    MsgCode lastPlayed_{};
    std::atomic<bool> closing_ = false;
    /// What waits for the next frame watches this, so as not to outlive the table.
    const std::shared_ptr<void> lifetime_ = std::make_shared<char>();
    /// Milliseconds, like the next two.
    std::optional<int64_t> lastMessageTime_;
    /// When the own draw was asked for, online.
    std::optional<int64_t> rttStart_;
    std::optional<int64_t> lastVoiceTime_;
    /// Since when the message in front has waited for its pictures.
    std::optional<int64_t> pictureWaitStart_;

    // The decision that is waited for
    WACTION pendingAction_ = WACTION::None;
    uint16_t promptSerial_ = 0;
    /// The claim prompt or ready offer.
    GameMsgClaimOptions offer_;
    /// The own discard of the last prompt is not yet on the table.
    bool discardUnplayed_ = false;
    bool autoPlay_ = false;
    /// Countdowns in a row that ran out.
    int idleCount_ = 0;
    /// The swap offer, or the swapping that follows it, holds the pump.
    bool swapOpen_ = false;
    /// The offline answer to the result panel, which is carried out a little later.
    bool exitChoice_ = false;
    bool cancelAutoChoice_ = false;
    bool resultPosted_ = false;

    // The hand
    bool handInProgress_ = false;
    bool swapUsed_ = false;
    /// The human opponent whose tiles hop while they think.
    uint16_t drawnUser_ = kNoUser;
    /// The longest time that the player was given to discard, which the opponents are taken to have too.
    uint8_t maxDiscardSeconds_ = 0;
    LastWin lastWin_;

    // The stay at the table
    int handsCounted_ = 0;
    /// Seconds since 1970.
    int64_t lastStatisticsTime_ = 0;
    /// What leaving an online table early costs.
    uint32_t escapePoints_ = 0;
    bool pointsGiven_ = false;
    /// The player has too few points to go on after the result.
    bool mustLeave_ = false;
    /// The server closed the table, or it is forfeit because the program went to the background.
    bool tableClosed_ = false;
    bool resumeLeave_ = false;
};
