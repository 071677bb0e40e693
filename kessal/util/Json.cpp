#include "kessal/util/Json.hpp"

#include <boost/json.hpp>

#include <exception>
#include <ostream>
#include <source_location>

#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::util
{
namespace
{
constexpr auto indent_step = std::string_view{"    "};

auto print_array(const boost::json::array& array, std::ostream& out, std::string& indent) -> bool
{
    out << "[\n";
    indent.append(indent_step);
    auto first = true;

    for (const auto& element : array) {
        if (false == first) { out << ",\n"; }

        first = false;
        out << indent;

        if (false == print(element, out, &indent)) { return false; }
    }

    out << '\n';
    indent.resize(indent.size() - indent_step.size());
    out << indent << ']';

    return true;
}

auto print_object(const boost::json::object& object, std::ostream& out, std::string& indent) -> bool
{
    out << "{\n";
    indent.append(indent_step);
    auto first = true;

    for (const auto& member : object) {
        if (false == first) { out << ",\n"; }

        first = false;
        out << indent << boost::json::serialize(boost::json::string_view{member.key()}) << ": ";

        if (false == print(member.value(), out, &indent)) { return false; }
    }

    out << '\n';
    indent.resize(indent.size() - indent_step.size());
    out << indent << '}';

    return true;
}
} // namespace

auto print(const boost::json::value& value, std::ostream& out, std::string* indent) noexcept -> bool
{
    auto own = std::string{};
    auto& current = (nullptr == indent) ? own : *indent;

    try {
        switch (value.kind()) {
        case boost::json::kind::null: {
            out << "null";
        } break;
        case boost::json::kind::bool_: {
            out << (value.get_bool() ? "true" : "false");
        } break;
        case boost::json::kind::int64: {
            out << value.get_int64();
        } break;
        case boost::json::kind::uint64: {
            out << value.get_uint64();
        } break;
        case boost::json::kind::double_: {
            out << value.get_double();
        } break;
        case boost::json::kind::string: {
            out << boost::json::serialize(value.get_string());
        } break;
        case boost::json::kind::array: {
            if (false == print_array(value.get_array(), out, current)) { return false; }
        } break;
        case boost::json::kind::object: {
            if (false == print_object(value.get_object(), out, current)) { return false; }
        } break;
        default: {
            broken_invariant_stream()("unknown json value type").Abort();
        }
        }

        if (current.empty()) { out << '\n'; }
    } catch (const std::exception& e) {
        LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }

    return true;
}
} // namespace kessal::util
