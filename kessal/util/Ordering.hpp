#pragma once

#include <string>
#include <utility>

namespace kessal::util
{
// Orderings of the composite sort keys of list rows. Texts compare byte by byte as unsigned bytes, a shorter
// text ordering before a longer one with the same start.

/// (text, flag): rows without the flag first, then by text.
struct TextFlagLess
{
    auto operator()(const std::pair<std::string, bool>& lhs,
                    const std::pair<std::string, bool>& rhs) const noexcept -> bool
    {
        if (lhs.second != rhs.second) { return false == lhs.second; }

        return lhs.first < rhs.first;
    }
};

/// (flag, text): rows with the flag first, then by text.
struct FlagTextLess
{
    auto operator()(const std::pair<bool, std::string>& lhs,
                    const std::pair<bool, std::string>& rhs) const noexcept -> bool
    {
        if (lhs.first != rhs.first) { return lhs.first; }

        return lhs.second < rhs.second;
    }
};
} // namespace kessal::util
