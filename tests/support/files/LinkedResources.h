#pragma once

#include <filesystem>
#include <map>
#include <string>

/// Lays out in `to` a copy of the resources in `from` that links to every file there but "data.xml", which it writes
/// with the values of `settings` in place of those of the same keys. A key that the file does not hold is not added.
void linkResources(const std::filesystem::path& from, const std::filesystem::path& to,
                   const std::map<std::string, std::string>& settings);
