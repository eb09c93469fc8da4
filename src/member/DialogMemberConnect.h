#pragma once

#include "dialogs/BaseDialog.h"

/// The signed-in member's profile. The opener may lend it its node "stage" after `show`, and takes that back in
/// `onResult`.
class DialogMemberConnect : public ResultDialog<DialogMemberConnect>
{
public:
    enum class Page { Info = 1, Record = 2, Role = 3, Account = 4 };

    /// The cache entry that holds the member's records; a log-in removes it.
    static constexpr const char* kCacheName = "playerrecord";

    static DialogMemberConnect* createDialog(BaseScene* scene, Page page);
};
