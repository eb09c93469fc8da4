#pragma once

#include "foundation/XmlHandler.h"

/// The status that every web reply carries somewhere: `<result code="100">` and `<msg>`. The last of each counts.
class XmlBase
{
public:
    static constexpr int kSuccess = 100;
    /// Also raises `MemberState::sessionLost`.
    static constexpr int kSessionLost = -4;

    virtual ~XmlBase() = default;

    /// 0 when the reply has none.
    int resultCode() const { return resultCode_; }
    /// The server's message for the player, often empty.
    const std::string& msg() const { return msg_; }

protected:
    void onStartElement(std::string_view name, const XmlAttributes& attributes);
    void onEndElement(std::string_view name, std::string_view text);

private:
    int resultCode_ = 0;
    std::string msg_;
};
