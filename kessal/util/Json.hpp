#pragma once

#include <iosfwd>
#include <string>

namespace boost::json
{
class value;
} // namespace boost::json

namespace kessal::util
{
/// Writes `value` as indented multi-line JSON (four blanks per level) followed by a newline. Pass a null
/// `indent`; the recursion passes the current indentation. Returns false, after an error line, when
/// writing fails.
auto print(const boost::json::value& value, std::ostream& out, std::string* indent = nullptr) noexcept
    -> bool;
} // namespace kessal::util
