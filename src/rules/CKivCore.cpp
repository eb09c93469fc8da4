// The offline server's messages in and out.

#include "rules/CKivCore.h"

#include <algorithm>
#include <utility>

namespace {

/// An answer repeats the prompt's serial and comes from the player asked; after a result, anyone may go on.
bool answers(const GameMsgHeader& answer, const GameMsgHeader& prompt)
{
    if (answer.serial != prompt.serial || (answer.userId != prompt.userId && prompt.code != MsgCode::Result))
        return false;
    switch (answer.code) {
    case MsgCode::Discard:
        return prompt.code == MsgCode::DiscardPrompt;
    case MsgCode::ReadyAnswer:
        return prompt.code == MsgCode::ReadyOffer;
    case MsgCode::Draw:
        return prompt.code == MsgCode::DrawPrompt;
    case MsgCode::Claim:
        return prompt.code == MsgCode::ClaimPrompt;
    case MsgCode::Continue:
        return prompt.code == MsgCode::Result;
    case MsgCode::ThrowDice:
        return prompt.code != MsgCode::Result;
    default:
        // AutoAnswer fits any kind of prompt, provided that the serial and player match.
        return answer.code == MsgCode::AutoAnswer;
    }
}

} // namespace

void CKivCore::setLuck(uint32_t player, uint32_t computer, uint32_t minp, uint32_t maxc, uint32_t factorp,
                       uint32_t factorc)
{
    // Caps the four chances at `kCertain`; the two factors are passed on as they are.
    const auto percent = [](uint32_t chance) { return std::min(chance, LuckAssist::kCertain); };
    luck_ = {percent(player), percent(computer), percent(minp), percent(maxc), factorp, factorc};
}

// Entry point for messages. Settings and requests are dealt with at once, even while another
// message is being handled; everything else joins the queue, so that game steps happen one after
// the other.
void CKivCore::receiveMessage(const std::string& text)
{
    GameMsgHeader header;
    header.parse(text);
    switch (header.code) {
    case MsgCode::AutoPlay:
        setAutoPlay(text);
        break;
    case MsgCode::HintRequest:
        sendHint(header.userId);
        break;
    case MsgCode::OptionRequest:
        requestOptions(header.userId);
        break;
    case MsgCode::PresetHand:
        if (header.serial == GameMsgPreset::kSerial)
            presetHandText_ = text;
        break;
    case MsgCode::DealPlan:
        dealPlanText_ = text;
        break;
    default:
        queueMessage(text);
        dispatchMessages();
    }
}

// Gives a seat to another player in the middle of a game. Unknown players and ids that are already
// seated are refused, which keeps ids unique. The id must be changed wherever it is stored, or
// pending claims and prompts would still refer to the old player.
void CKivCore::replacePlayer(uint16_t userId, uint16_t newUserId)
{
    CKivCard* hand = table_.handOf(userId);
    if (!hand || newUserId == TableState::kNobody || table_.handOf(newUserId))
        return;
    const auto rename = [&](uint16_t& id) { id = id == userId ? newUserId : id; };
    hand->userId = newUserId;
    hand->autoPlay = false;
    rename(lastDiscarder_);
    if (kongDrawer_)
        rename(*kongDrawer_);
    for (ClaimEntry& entry : entries_) {
        rename(entry.userId);
        rename(entry.fromUser);
    }
    if (!prompt_)
        return;
    rename(prompt_->userId);
    // A computer that takes over an open prompt has it answered straight away. This must follow
    // the renaming, because an answer is accepted only if its user matches the prompt's.
    if (prompt_->userId == newUserId && isComputer(newUserId))
        receiveMessage(GameMsgHeader{MsgCode::AutoAnswer, prompt_->serial, newUserId}.build());
}

void CKivCore::dispatchMessages()
{
    // A callback may send a message while one is being handled. The nested call leaves it in the
    // queue, and the outer loop picks it up after the current step.
    if (dispatching_)
        return;
    dispatching_ = true;
    while (!failed_ && !queue_.empty()) {
        const std::string text = std::move(queue_.front());
        queue_.pop_front();
        handleMessage(text);
        step();
    }
    // After an error, whatever is still waiting is dropped.
    queue_.clear();
    dispatching_ = false;
}

void CKivCore::handleMessage(const std::string& text)
{
    GameMsgHeader header;
    if (!header.parse(text)) {
        sendError(EngineError::UnreadableMessage);
        return;
    }
    switch (header.code) {
    case MsgCode::Join:
        join(text);
        break;
    case MsgCode::Start:
        // A repeated Start has no effect. The message queued here is picked up by the dispatch
        // loop that is already running.
        if (!std::exchange(started_, true))
            queueMessage(GameMsgHeader{MsgCode::BeginSeating}.build());
        break;
    case MsgCode::BeginSeating:
        startSession();
        break;
    case MsgCode::BeginDeal:
        newRound();
        break;
    default:
        // Late, repeated or misdirected answers no longer match the open prompt and are ignored
        // without an error. handleAnswer relies on `prompt_` being set.
        if (prompt_ && answers(header, *prompt_))
            handleAnswer(header, text);
    }
}

void CKivCore::handleAnswer(const GameMsgHeader& header, const std::string& text)
{
    switch (header.code) {
    case MsgCode::ThrowDice:
        startHand();
        break;
    case MsgCode::Discard:
        answerDiscard(text);
        break;
    case MsgCode::ReadyAnswer:
        answerReady(text);
        break;
    case MsgCode::Draw:
        // Cleared before drawing, so that a prompt opened by the draw is not wiped.
        prompt_.reset();
        if (CKivCard* hand = requireHand(header.userId, EngineError::NoDrawer))
            drawCard(*hand, true);
        break;
    case MsgCode::Claim:
        answerClaim(text);
        break;
    case MsgCode::Continue:
        continueRound();
        break;
    default:
        autoAnswer();
    }
}

void CKivCore::answerDiscard(const std::string& text)
{
    GameMsgByte answer;
    CKivCard* hand = requireHand(prompt_->userId, EngineError::NoDiscarder);
    if (!hand || !answer.parse(text))
        return;
    // Slot 0 means that the tile is not held. The prompt then stays open and the player can answer
    // again.
    if (const int slot = hand->findConcealed(answer.value)) {
        prompt_.reset();
        discard(*hand, slot);
    }
}

void CKivCore::answerReady(const std::string& text)
{
    CKivCard* hand = requireHand(prompt_->userId, EngineError::NoReadyAnswerer);
    if (!hand)
        return;
    // The prompt closes whatever the answer says: anything but a readable Ready counts as a
    // refusal, and play goes on to the claims either way.
    prompt_.reset();
    GameMsgByte answer;
    if (answer.parse(text) && static_cast<ActionKind>(answer.value) == ActionKind::Ready)
        declareReady(*hand);
    else
        hand->setReady(false);
    resumeAt(TurnState::Claims);
}

void CKivCore::join(const std::string& text)
{
    GameMsgJoin message;
    // The seat number is checked before it is used as an index; a bad message is ignored without
    // an error.
    if (!message.parse(text) || message.hand >= kSeatCount)
        return;
    CKivCard& hand = table_.hands[message.hand];
    // Comes first, since the reset would otherwise undo the fields set below.
    hand.reset();
    hand.userId = message.header.userId;
    hand.joinValue = message.joinValue;
    hand.points = message.points;
    hand.firstFlag = message.first == 1;
    hand.nickname = message.nickname;
    hand.autoPlay = false;
}

void CKivCore::send(const std::string& text, uint16_t addressee) const
{
    if (messageCallback_)
        messageCallback_(text, addressee);
}

void CKivCore::sendError(EngineError error)
{
    // Stops the dispatch loop once the current step returns.
    failed_ = true;
    const auto number = static_cast<uint8_t>(error);
    // The error number is sent twice, as the serial and as the value.
    send(GameMsgByte{{MsgCode::EngineError, number}, number}.build());
}

// Returns null after reporting the error, so callers just return.
CKivCard* CKivCore::requireHand(uint16_t userId, EngineError error)
{
    CKivCard* hand = table_.handOf(userId);
    if (!hand)
        sendError(error);
    return hand;
}
