#include "kessal/identity/Types.hpp"

namespace kessal::identity
{
auto print(Type value) noexcept -> std::string_view
{
    using namespace std::literals;

    switch (value) {
    case Type::individual:
        return "individual"sv;
    case Type::organization:
        return "organization"sv;
    case Type::business:
        return "business"sv;
    case Type::government:
        return "government"sv;
    case Type::server:
        return "server"sv;
    case Type::bot:
        return "bot"sv;
    case Type::invalid:
    default:
        return "unknown identity::Type"sv;
    }
}
} // namespace kessal::identity
