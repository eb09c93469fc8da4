/*
 * Signs another member in at the game server without any scene, then sends and receives single
 * messages for them. The constructor goes through the whole sign-in: prompt, request with a login
 * key, acceptance with the user number. await() waits through the Game, which must therefore still
 * exist.
 */
#include "scenes/online/SecondMember.h"

#include "net/WSNetwork.h"
#include "rules/LoginMsg.h"
#include "rules/MsgFields.h"
#include "support/game/Game.h"

SecondMember::SecondMember(Game& game, int port) : game_(game), network_(WSNetwork::acquire())
{
    standin::Members& members = game.standIn().members;
    const uint32_t memberId = members.findByAccount(standin::Members::kSecondAccount)->id;
    network_->connect("ws://127.0.0.1:" + std::to_string(port), [](WSNetwork*, WSNetwork::STATUS) {});
    LoginMsgValue prompt;
    prompt.parse(await(MsgCode::LoginPrompt));
    send(LoginMsgRequest{.memberId = memberId, .prompt = prompt.value, .loginKey = members.logIn(memberId)}.build());
    LoginMsgOk accepted;
    accepted.parse(await(MsgCode::LoginAccepted));
    userNumber_ = accepted.userNumber;
}

SecondMember::~SecondMember()
{
    network_->close();
}

void SecondMember::send(const std::string& message)
{
    network_->send(message);
}

std::string SecondMember::await(MsgCode code)
{
    const auto take = [this, code] {
        // An empty string means that nothing is waiting. Messages behind the wanted one stay
        // queued for the next await(), so codes must be asked for in the order of their arrival.
        for (std::string message = network_->popMessage(); !message.empty(); message = network_->popMessage())
            received_.push_back(std::move(message));
        while (!received_.empty() && codeOf(received_.front()) != code)
            received_.pop_front();
        return !received_.empty();
    };
    game_.awaitUntil(take);
    std::string found = std::move(received_.front());
    received_.pop_front();
    return found;
}
