/*
 * Fills a folder with symbolic links to the entries of another, and rewrites the text of
 * "data.xml" on the way, so the source stays untouched.
 */
#include "support/files/LinkedResources.h"

#include <fmt/format.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace {

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

} // namespace

void linkResources(const std::filesystem::path& from, const std::filesystem::path& to,
                   const std::map<std::string, std::string>& settings)
{
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
        if (entry.path().filename() != "data.xml") {
            std::filesystem::create_symlink(entry.path(), to / entry.path().filename());
            continue;
        }
        std::string data = readFile(entry.path());
        for (const auto& [key, value] : settings) {
            // The group keeps the key and its closing bracket, and the rest matches the value up
            // to the next tag. With "U02" set to "/new", `key="U02">/old<` becomes
            // `key="U02">/new<`.
            const std::regex setting(fmt::format("(key=\"{}\">)[^<]*", key));
            data = std::regex_replace(data, setting, fmt::format("$1{}", value));
        }
        std::ofstream(to / "data.xml") << data;
    }
}
