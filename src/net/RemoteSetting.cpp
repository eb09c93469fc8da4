/*
 * Writes one named value, which arrives as text, into the profile. The type selects both the
 * conversion and the setter, and one call makes at most one change.
 */
#include "net/RemoteSetting.h"

#include "foundation/ProfileSqlite.h"
#include "foundation/XmlHandler.h"

void RemoteSetting::storeIn(ProfileSqlite& profile) const
{
    if (name.empty())
        return;
    switch (type) {
    case Type::Remove:
        profile.remove(name);
        break;
    case Type::Bool:
        profile.setBool(name, XmlHandler::toBool(value));
        break;
    case Type::Char:
        // The text holds a character code, not the character: "65" is stored as 'A'.
        profile.setChar(name, static_cast<char>(XmlHandler::toInt(value)));
        break;
    case Type::Int:
        profile.setInt(name, XmlHandler::toInt(value));
        break;
    case Type::Long:
        profile.setLong(name, XmlHandler::toInt(value));
        break;
    case Type::Int64:
        profile.setInt64(name, XmlHandler::toInt64(value));
        break;
    case Type::Float:
        profile.setFloat(name, XmlHandler::toFloat(value));
        break;
    case Type::Double:
        profile.setDouble(name, XmlHandler::toDouble(value));
        break;
    case Type::Text:
        profile.setString(name, value);
        break;
    // Numbers outside the enumerators match no case either, so they leave the profile as it was.
    case Type::None:
        break;
    }
}
