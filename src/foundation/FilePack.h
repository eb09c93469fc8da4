#pragma once

#include "platform/engine/base/Data.h"

#include <map>
#include <string>

/// A read-only file of named entries behind a scrambled index, held in memory while it is open. Names are matched
/// in any letter case. tools/filepack.py writes packs and describes their layout.
class FilePack
{
public:
    /// One entry of a pack; empty when either is missing.
    static ax::Data readFile(std::string_view packPath, std::string_view name);

    /// False for a missing or damaged pack, a folder, and without the scrambler's tables. A miss is not logged.
    bool open(std::string_view path);
    void close();
    bool isLoaded() const { return !file_.empty(); }

    /// Empty when the entry is missing or damaged.
    ax::Data getFileData(std::string_view name) const;

private:
    struct Extent
    {
        int64_t offset;
        int64_t size;
    };

    bool readIndex();

    std::string path_;
    ax::Data file_;
    std::map<std::string, Extent> index_;
};
