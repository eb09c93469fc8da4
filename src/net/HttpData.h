#pragma once

#include "net/Http.h"

#include <cstdint>

/// The calls of the web API. Each adds the common fields, enciphers every value, and gives the id of `Http::post`.
/// Read a reply with `XmlBasic`. Main thread only, apart from `getBroadcast`.
class HttpData
{
public:
    using Callback = Http::Callback;
    using Form = Http::Form;

    /// The path of call n is the setting "U%02d" of n + 1.
    enum class API {
        Broadcast = 0,
        Login = 1,
        ChangeMember = 2,
        RegisterAccount = 3,
        Service = 4,
        Logout = 5,
        Pause = 6,
        ExchangeCoin = 9,
        UploadPicture = 10,
        Picture = 11,
        News = 13,
        TransferRecord = 14,
        ServerList = 15,
        Payment = 17,
        LoginCode = 19,
        PlayerInfo = 23,
        MemberInfo = 24,
        Leaderboard = 25,
        UpdateRecord = 26,
        RestoreRecord = 27,
        RegisterPrize = 28,
        Point = 29,
        Referrer = 30,
        RewardRemain = 32,
        ClaimRole = 34,
        OAuth = 35,
    };
    static constexpr int kApiCount = 36;

    HttpData() = delete;

    /// Builds the address lists of `App` from the configuration and the profile, and takes the request secrets.
    static void init();
    /// The call's address at every base, in the order to try.
    static std::vector<std::string> getUrls(API api);
    /// The common fields as the query of a web page's address.
    static std::string getQueryString();
    /// Tells the report address, if there is one, of a page that was opened.
    static int reportUrl(const std::string& address);

    static int getBroadcast(Callback callback);

    static int loginAccount(const std::string& account, const std::string& password, Callback callback);
    static int loginFacebook(const std::string& account, const std::string& token, Callback callback,
                             const std::string& ids = {});
    static int loginGoogle(const std::string& account, const std::string& mail, Callback callback);
    static int loginApple(const std::string& account, Callback callback);
    static int loginCode(const std::string& account, Callback callback);
    static int sendLoginCode(int type, const std::string& data, Callback callback);
    static int checkOAuth(const std::string& session, Callback callback);
    static int registerAccount(Callback callback);
    static int logout();
    static int reportPause(bool paused, Callback callback = {});

    static int getMemberInfo(Callback callback);
    static int changeAccount(const std::string& account, const std::string& password, Callback callback);
    static int setRole(int role, Callback callback);
    static int claimRole(int role, Callback callback);
    static int uploadPicture(const ax::Data& picture, Callback callback);
    /// The picture may be empty.
    static int sendService(int type, const std::string& contact, const std::string& content, const ax::Data& picture,
                           Callback callback);
    static int sendRegister(uint8_t type, Callback callback, const std::string& name, const std::string& tel,
                            const std::string& icno, const std::string& address, const std::string& email);
    static int referrer(int type, const std::string& rid, Callback callback);

    static int getPoint(Callback callback);
    /// Act 0 asks for the rates and act 1 exchanges.
    static int exchangeCoin(int act, int coin, Callback callback);
    static int reportPayment(int type, const std::string& sku);

    static int getServerList(Callback callback);
    static int getNews(Callback callback);
    static int getLeaderboard(uint8_t mode, int type, Callback callback);
    static int getPlayerInfo(uint8_t type, const std::string& id, Callback callback);

    /// Uploads the offline record and stores the week's and the month's figures of the reply. Unless forced, it sends
    /// nothing and gives 0 while the record is unchanged.
    static int updateOfflineRecord(bool force);
    /// Type 0 asks whether a record waits for this device and type 1 takes it.
    static int restoreRecord(int type, Callback callback);
    static int transferRecord(int act, int userId, const std::string& code, const ax::Data& record, Callback callback);
    static int getRewardRemain(int type, const std::string& data, Callback callback);

    /// Any call, with its own fields in plain text. A field named like a common one keeps the common value.
    static int call(API api, const Form& fields, Callback callback, const Http::Files& files = {});

private:
    static void addCommonFields(Form& form);
    /// The first value of a name stays.
    static void addField(Form& form, const std::string& name, std::string_view value);
    static void addSignature(Form& form);
};
