#pragma once
// A small reader of "--name value" and "--flag" options for the subcommands.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace lurpa::cli {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Options {
public:
    // valued: options that take a value; flags: options that take none. Anything else, an
    // option given twice, or a valued option at the end without its value, is a UsageError.
    Options(const std::vector<std::string>& args, const std::set<std::string>& valued,
            const std::set<std::string>& flags);

    std::optional<std::string> value(const std::string& name) const;
    std::string required(const std::string& name) const;
    bool flag(const std::string& name) const { return flags_.count(name) > 0; }

    // The reference month of --mes, "3" or "03"; nothing without the option. Throws
    // UsageError for anything but a month 1 to 12.
    std::optional<int> mes() const;
    // The entity of --entidade ("0001" is 1); nothing without the option. Throws UsageError
    // for anything but 1 to 9 digits.
    std::optional<std::int64_t> entidade() const;

    // Whether the option's value names several things — a list ("1,2,5"), a range ("01-12"),
    // both ("1,3-4") or "todas" — rather than one.
    bool lista(const std::string& name) const;
    // The months of --mes as one month, a list or a range: in order, without repeats. Throws
    // UsageError for anything else or a month outside 1 to 12.
    std::optional<std::vector<int>> meses() const;
    // The entities of --entidade the same way; empty for "todas" (every entity the window
    // lists). Each number has 1 to 9 digits.
    std::optional<std::vector<std::int64_t>> entidades() const;

private:
    std::map<std::string, std::string> values_;
    std::set<std::string> flags_;
};

}  // namespace lurpa::cli
