#include "soak/fuzz/RecordedSession.h"

#include "rules/GameMsgOnline.h"
#include "rules/LobbyMsg.h"
#include "rules/LoginMsg.h"
#include "standin/GameServer.h"
#include "standin/Table.h"

#include "foundation/core/Random.h"

// The number of hands is also the seed, so a session of two hands need not begin with the messages
// of a session of one.
std::vector<std::string> heardAtTable(uint16_t userNumber, int hands)
{
    // The same deals each time, so that a run can be repeated.
    seedRandom(static_cast<uint32_t>(hands));
    // The table's callback writes to these three by reference, so they are declared before the
    // table and outlive it.
    std::vector<std::string> heard;
    GameMsgHeader prompt;
    int results = 0;
    standin::Table table(
        {.number = 1, .terms = {.di = 100, .tai = 20}},
        [&](uint16_t to, const std::string& message) {
            // Messages to other seats are dropped before they can be recorded, answered or counted
            // as a result.
            if (to != userNumber)
                return;
            heard.push_back(message);
            GameMsgHeader header;
            if (header.parse(message) && header.userId == userNumber && header.serial != 0)
                prompt = header;
            if (header.code == MsgCode::Result) {
                // A result becomes the prompt whatever its serial or user, so that the next answer
                // is Continue.
                prompt = header;
                ++results;
            }
        },
        [](uint16_t, uint64_t) {});
    table.turnLuckOff();
    table.seat({.userNumber = userNumber, .memberId = 7, .points = 5000, .nickname = "Tester"});
    table.receive(userNumber, GameMsgHeader{MsgCode::Start, 0, userNumber}.build());
    // Far more answers than the hands need; a session that ends early ends the loop too.
    for (int answers = 0; answers < 400 * hands && results < hands; ++answers) {
        // The answer's replies must arrive within receive, since the sizes are compared right
        // after it. With one hand the first result ends the loop and Continue is never sent; with
        // two, it is sent once, between them.
        const size_t before = heard.size();
        const MsgCode answer = prompt.code == MsgCode::Result ? MsgCode::Continue : MsgCode::AutoAnswer;
        table.receive(userNumber, GameMsgHeader{answer, prompt.serial, userNumber}.build());
        if (heard.size() == before)
            break;
    }
    return heard;
}

std::vector<std::string> lobbyMessages()
{
    const SessionTerms terms{.di = 100, .tai = 20, .speed = 1, .rounds = 4};
    LobbyMsgInfo info = standin::GameServer::defaultRules();
    info.players = {{.userNumber = 2, .memberId = 9, .roleId = 3, .level = 2, .nickname = "Rita"},
                    {.userNumber = 3, .memberId = 10, .roleId = 1, .level = 1, .nickname = "阿明"}};
    // The seats name users 2 and 3, the players listed above.
    info.sessions = {{.number = 1, .terms = terms, .seats = {2, 0, 3, 0}, .password = "pw", .note = "come in"},
                     {.number = 2, .terms = terms, .type = 1, .closed = 1, .secondsOpen = 300}};
    // The numbers follow on from the lobby information: session 2, listed there, is removed, and
    // player 4 is announced before taking a seat at session 1.
    return {
        info.build(),
        LobbyMsgSessionAdd{.number = 3, .terms = terms, .creator = 2, .type = 1}.build(),
        LobbyMsgNumber{.code = MsgCode::SessionRemoved, .number = 2}.build(),
        LobbyMsgPlayer{.player = {.userNumber = 4, .memberId = 11, .roleId = 2, .level = 3, .nickname = "Lee"}}.build(),
        LobbyMsgNumber{.code = MsgCode::LobbyPlayerRemoved, .number = 3}.build(),
        LobbyMsgSeat{.code = MsgCode::SeatTaken, .number = 1, .userNumber = 4, .ipWarning = 1}.build(),
        LobbyMsgSeat{.code = MsgCode::SeatFreed, .number = 1, .userNumber = 2}.build(),
        LobbyMsgSettings{.number = 1, .type = 1, .terms = terms}.build(),
        LobbyMsgState{.number = 1, .state = LobbyMsgState::kClosed}.build(),
        LobbyMsgError{.error = SessionError::TooFewPoints, .points = 40}.build(),
        LobbySessionInfo{.sessionId = 1,
                         .joinable = 1,
                         .base = 100,
                         .tai = 20,
                         .progress = 2,
                         .wind = 1,
                         .count = 3,
                         .speed = 1,
                         .rounds = 4,
                         .time = "12:30",
                         .note = "come in"}
            .build(),
        GameMsgNotice{.type = 1, .title = "Notice", .text = "Closing soon"}.build(),
        GameMsgTexts{.code = MsgCode::SessionTexts, .id = 1, .first = "pw", .second = "come in"}.build(),
        LobbyMsgNumber{.code = MsgCode::SessionOpened, .number = 3}.build(),
        LobbyMsgSeated{.number = 3, .points = 5000, .type = 1, .terms = terms, .master = 1, .note = "hi"}.build(),
        GameMsgAmount{MsgCode::OwnPoints, 123456}.build(),
        LoginMsgValue{.code = MsgCode::LoginPrompt, .value = 0x1234}.build(),
        LoginMsgOk{.memberId = 7, .userNumber = 1, .points = 5000}.build(),
        LoginMsgFail{.error = LoginError::ServerFull, .text = "Full"}.build(),
    };
}
