/*
 * Moves offline records between devices through one call, U15, whose act field chooses upload,
 * download or acknowledgement. An upload yields a code, a download trades the code for the record
 * and its uid, and the acknowledgement deletes by that uid. The records live in memory only.
 */
#include "standin/Transfer.h"

#include "standin/WebApi.h"

#include <map>
#include <memory>

namespace standin {

namespace {

enum TransferAct { Upload = 0, Download = 1, Acknowledge = 2 };

constexpr int kUnknownCode = 3;

struct StoredRecord
{
    int64_t uid;
    std::string script;
};

/// The API runs one handler at a time, so the records need no lock.
class Records
{
public:
    std::string answer(const ApiCall& call)
    {
        switch (call.number("act")) {
        case Upload:
            return upload(call);
        case Download:
            return download(call);
        case Acknowledge:
            // Goes by uid, not by code. An unknown uid deletes nothing and still gets a success,
            // so an acknowledgement can be repeated.
            std::erase_if(byCode_, [uid = call.number("uid")](const auto& entry) { return entry.second.uid == uid; });
            return resultXml();
        default:
            return refusalXml("Unknown act");
        }
    }

private:
    std::string upload(const ApiCall& call)
    {
        const auto file = call.files.find("Record");
        if (file == call.files.end() || file->second.content.empty())
            return refusalXml(call.translated("沒有收到紀錄。", "没有收到记录。", "No record arrived."));
        // The first upload has uid 1 and code 700001, the next 2 and 700002. The code must be
        // built before the line below raises the counter.
        const std::string code = std::to_string(700000 + nextUid_);
        byCode_[code] = {nextUid_++, file->second.content};
        return resultXml(xmlElement("code", code));
    }

    // The record stays in place, so a download that broke off can be tried again with the same
    // code.
    std::string download(const ApiCall& call) const
    {
        const auto found = byCode_.find(call.text("code"));
        if (found == byCode_.end())
            return refusalXml(call.translated("轉移碼不正確。", "转移码不正确。", "That transfer code is unknown."),
                              kUnknownCode);
        return resultXml(xmlElement("uid", std::to_string(found->second.uid)) +
                         xmlElement("record", found->second.script));
    }

    std::map<std::string, StoredRecord> byCode_;
    int64_t nextUid_ = 1;
};

} // namespace

void serveTransfer(WebApi& api)
{
    // Copies of the handler share the one Records object.
    api.answer("U15", [records = std::make_shared<Records>()](const ApiCall& call) { return records->answer(call); });
}

} // namespace standin
