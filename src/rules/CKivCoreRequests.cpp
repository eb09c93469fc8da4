// What a human may ask of the server: a hint, options that were not offered, or an answer on their behalf.

#include "rules/CKivCore.h"

#include <utility>

namespace {

constexpr ActionKind kAutoAnswerPreference[] = {ActionKind::SelfDraw, ActionKind::WinOnDiscard, ActionKind::Ready,
                                                ActionKind::Kong,     ActionKind::Pong,         ActionKind::Chow};

} // namespace

void CKivCore::setAutoPlay(const std::string& text)
{
    GameMsgByte request;
    CKivCard* hand = request.parse(text) ? table_.handOf(request.header.userId) : nullptr;
    if (!hand)
        return;
    hand->autoPlay = request.value == 1;
    send(GameMsgByte{{MsgCode::AutoPlayState, 0, hand->userId}, hand->autoPlay}.build());
}

void CKivCore::sendHint(uint16_t userId)
{
    const CKivCard* hand = requireHand(userId, EngineError::NoHintRequester);
    if (!hand || hand->readyDeclared)
        return;
    if (const Tile tile = hand->getCard(chooseDiscardSlot(*hand)))
        send(GameMsgByte{{MsgCode::Hint, 0, userId}, tile}.build(), userId);
}

void CKivCore::requestOptions(uint16_t userId)
{
    CKivCard* hand = requireHand(userId, EngineError::NoOptionRequester);
    if (!hand || hand->autoPlay || isComputer(userId) || hand->turnPhase == TurnPhase::Idle)
        return;
    const bool beforeDraw = hand->turnPhase == TurnPhase::AboutToDraw;
    const auto reply = [&](OptionReply value) {
        const MsgCode code = beforeDraw ? MsgCode::DiscardOptions : MsgCode::TurnOptions;
        send(GameMsgByte{{code, 0, userId}, static_cast<uint8_t>(value)}.build(), userId);
    };

    if (hand->turnPhase == TurnPhase::JustDrew) {
        reply(OptionReply::Refused);
        return;
    }
    // A refused request counts as well: each one shortens the player's coming claim and ready offers. Only the player
    // whom the open prompt waits for is answered: a win leaves the turn phases as they were, and in the middle of a
    // move a phase is not yet the next prompt's, so anyone else would take the turn up again over a result or a move.
    const bool beingAsked = prompt_ && prompt_->userId == userId;
    if (++hand->requestCount > settings.requestLimit || !beingAsked) {
        reply(OptionReply::Refused);
        return;
    }
    const ClaimEntry entry = findRequestedOptions(*hand);
    if (entry.kinds.empty()) {
        reply(OptionReply::Nothing);
        return;
    }
    prompt_.reset();
    entries_ = {entry};
    reply(OptionReply::Offered);
    resumeAt(beforeDraw ? TurnState::Draw : TurnState::Discard, TurnResult::ResolveClaims);
    step();
}

CKivCore::ClaimEntry CKivCore::findRequestedOptions(CKivCard& hand) const
{
    if (hand.turnPhase == TurnPhase::AboutToDraw) {
        ClaimEntry entry = claimsOnDiscard(hand, true);
        if (!hand.readyDeclared && hand.checkListen(true))
            entry.kinds.add(ActionKind::Ready);
        return entry;
    }
    ClaimEntry entry{hand.userId, hand.userId, table_.drawnTile, true};
    entry.offerKongs(hand.getClaimOptions(ClaimQuery::Kong));
    const bool justClaimed = barredDiscards_[0] != Tiles::None;
    if (entry.kinds.empty() && !justClaimed)
        entry.offerKongs(hand.getClaimOptions(ClaimQuery::AddedKong));
    return entry;
}

void CKivCore::autoAnswer()
{
    if (std::exchange(autoAnswerQueued_, true))
        return;
    if (auto answer = chooseAnswer(*prompt_))
        queueMessage(std::move(*answer));
}

std::optional<std::string> CKivCore::chooseAnswer(const GameMsgHeader& prompt)
{
    const auto answer = [&](MsgCode code) { return GameMsgHeader{code, prompt.serial, prompt.userId}; };
    switch (prompt.code) {
    case MsgCode::DiscardPrompt:
        if (const CKivCard* hand = requireHand(prompt.userId, EngineError::NoAutoDiscarder))
            return GameMsgByte{answer(MsgCode::Discard), hand->getCard(chooseDiscardSlot(*hand))}.build();
        return {};
    case MsgCode::ReadyOffer: {
        const CKivCard* hand = table_.handOf(prompt.userId);
        const ActionKind kind = !hand || wantsReady(*hand) ? ActionKind::Ready : ActionKind::Pass;
        return GameMsgByte{answer(MsgCode::ReadyAnswer), static_cast<uint8_t>(kind)}.build();
    }
    case MsgCode::DrawPrompt:
        return answer(MsgCode::Draw).build();
    case MsgCode::ClaimPrompt:
        return chooseClaim(answer(MsgCode::Claim)).build();
    default:
        return answer(MsgCode::Continue).build();
    }
}

GameMsgAction CKivCore::chooseClaim(const GameMsgHeader& answer)
{
    const CKivCard* hand = table_.handOf(answer.userId);
    ClaimEntry* entry = entryOf(answer.userId);
    if (hand && entry) {
        pruneClaim(*hand, *entry);
        for (ActionKind kind : kAutoAnswerPreference) {
            if (entry->kinds.has(kind))
                return {answer, 0, kind, entry->firstChoice(kind)};
        }
    }
    return {answer};
}
