#pragma once

#include <string>
#include <string_view>

/// A folder of a test's own, removed with all that is in it when the test ends.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// The full path of an entry; without a name, the folder's own, which ends in "/".
    std::string path(std::string_view name = {}) const { return path_ + std::string(name); }
    /// Writes a file, making the folders above it, and returns its full path.
    std::string write(std::string_view name, std::string_view content) const;

private:
    std::string path_;
};
