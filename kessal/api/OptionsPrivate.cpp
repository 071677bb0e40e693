#include "kessal/api/OptionsPrivate.hpp"

#include <boost/program_options/options_description.hpp>
#include <boost/program_options/parsers.hpp>
#include <boost/program_options/value_semantic.hpp>
#include <boost/program_options/variables_map.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>
#include <functional>
#include <limits>
#include <source_location>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "kessal/util/Logger.hpp"

namespace po = boost::program_options;

namespace kessal::api
{
namespace
{
// How an option's value is read: its type on the command line and its conversion from an imported text.
enum class Kind
{
    chains,   // several chain texts
    texts,    // several texts
    integer,  // signed 32-bit
    port,     // unsigned 16-bit
    count,    // unsigned 64-bit
    flag,     // a bare flag means true
    off_flag, // a bare flag means false
    text,
};

struct Option
{
    const char* name_;
    Kind kind_;
    const char* help_;
};

// The option table "libkessal options", in the order it prints. "notary_inproc" is not in it: it can only
// be imported.
constexpr Option option_table_[] = {
    {"blockchain_log_level", Kind::texts,
     "(developer option) configure advanced logging for internal blockchain components"},
    {"recalculate_cfilter", Kind::chains,
     "Blockchains for which to recalculate cfilters from the genesis block"},
    {"reset_cfilter", Kind::chains, "Blockchains for which to recalculate cfilters from the last checkpoint"},
    {"reset_checkpoint", Kind::chains, "Blockchains for which to reset checkpoints to default value"},
    {"disable_blockchain", Kind::chains,
     "Previously enabled blockchains to remove from the automatic startup list"},
    {"blockchain_bind_ipv4", Kind::texts, "Local ipv4 addresses to bind for incoming blockchain connections"},
    {"blockchain_bind_ipv6", Kind::texts, "Local ipv6 addresses to bind for incoming blockchain connections"},
    {"blockchain_profile", Kind::integer,
     "Blockchain operational mode.\n    0: mobile mode\n    1: desktop mode\n    2: server mode (downloads "
     "complete "
     "blockchain)"},
    {"provide_sync_server", Kind::flag, "Enable blockchain sync server support"},
    {"blockchain_sync_server", Kind::texts, "Blockchain sync server(s) to connect to as a client"},
    {"blockchain_wallet_block_target", Kind::count,
     "Blockchain wallet block cache maximum memory consumption target in bytes (default: 256 MiB)"},
    {"blockchain_wallet_cfilter_target", Kind::count,
     "Blockchain wallet cfilter cache maximum memory consumption target in bytes (default: 256 MiB)"},
    {"blockchain_wallet", Kind::flag, "Blockchain wallet support"},
    {"blockchain_wallet_hash_target", Kind::count,
     "Blockchain wallet element hash cache maximum memory consumption target in bytes (default: 256 MiB)"},
    {"blockchain_wallet_utxo_target", Kind::count,
     "Blockchain wallet block header cache maximum memory consumption target in bytes (default: 256 MiB)"},
    {"kessal_debug_actors", Kind::flag, "Print message count for actor debugging"},
    {"kessal_debug_allocations", Kind::flag, "Write debug files to data directory for allocation debugging"},
    {"mint_key_default_bytes", Kind::count, "Default key size for blinded mints"},
    {"vq_home", Kind::text, "Path to kessal data directory"},
    {"ipv4_connection_mode", Kind::integer,
     "Connection policy for ipv4 peers. -1 = ipv4 disabled, 0 = automatic, 1 = ipv4 enabled"},
    {"ipv6_connection_mode", Kind::integer,
     "Connection policy for ipv6 peers. -1 = ipv6 disabled, 0 = automatic, 1 = ipv6 enabled"},
    {"log_endpoint", Kind::text, "ZeroMQ endpoint to which to copy log data"},
    {"loopback_dht", Kind::flag, "Only connect to localhost dht peers"},
    {"thread_pool_cap", Kind::integer, "Maximum number of threads allowed in any thread pool"},
    {"log_level", Kind::integer,
     "Log verbosity. Valid values are -1 through 5. Higher numbers are more verbose. Default value is 0"},
    {"log_stdout", Kind::flag, "Log to stdout in addition to stderr. Default value is true"},
    {"notary_bind_ip", Kind::text, "Local IP address for the notary to listen on"},
    {"notary_bind_port", Kind::port, "Local TCP port for the notary to listen on"},
    {"notary_name", Kind::text, "(only when creating a new notary contract) notary name"},
    {"notary_terms", Kind::text, "(only when creating a new notary contract) notary terms and conditions"},
    {"notary_public_eep", Kind::texts,
     "(only when creating a new notary contract) public eep address to advertise in contract"},
    {"notary_public_ipv4", Kind::texts,
     "(only when creating a new notary contract) public ipv4 address to advertise in contract"},
    {"notary_public_ipv6", Kind::texts,
     "(only when creating a new notary contract) public ipv6 address to advertise in contract"},
    {"notary_public_onion", Kind::texts,
     "(only when creating a new notary contract) public onion address to advertise in contract"},
    {"notary_command_port", Kind::port, "(only when creating a new notary contract) public listening port"},
    {"vq_storage_plugin", Kind::text, "primary kessal storage plugin"},
    {"vq_experimental", Kind::off_flag, "Enable experimental kessal features"},
    {"public_ip_discovery", Kind::flag,
     "Ask outside sites for this host's public IP addresses (default: true; never in test mode)"},
    {"public_ip_site", Kind::texts,
     "Site to ask for this host's public IP address, in order of preference, replacing the built-in list: "
     "\"<ipv4|ipv6> <plain|csv> <http or https URL> [tls1.2|tls1.3]\""},
};

constexpr auto import_only_ = Option{"notary_inproc", Kind::flag, ""};

// One option's value once read, whichever way it came.
using Value = std::variant<std::vector<std::string>, std::int64_t, std::uint64_t, bool, std::string>;
using Store = std::function<void(OptionsPrivate&, const Value&)>;

auto list(const Value& value) -> const std::vector<std::string>&
{
    return std::get<std::vector<std::string>>(value);
}

auto number(const Value& value) -> std::int64_t
{
    return std::get<std::int64_t>(value);
}

auto flag(const Value& value) -> bool
{
    return std::get<bool>(value);
}

auto text(const Value& value) -> std::pmr::string
{
    return std::pmr::string{std::get<std::string>(value)};
}

auto count(const Value& value) -> std::uint64_t
{
    return std::get<std::uint64_t>(value);
}

auto add_chains(OptionsPrivate::Chains& out, const Value& value) -> void
{
    for (const auto& item : list(value)) {
        try {
            out.emplace(options_chain(item));
        } catch (...) {
            // A text that names no chain is dropped; the other values stay.
        }
    }
}

auto add_texts(OptionsPrivate::Texts& out, const Value& value) -> void
{
    for (const auto& item : list(value)) {
        out.emplace(item);
    }
}

// The value's low 8 bits, read as a signed number (255 is -1, disabled).
auto connection_mode(const Value& value) -> network::ConnectionMode
{
    return static_cast<network::ConnectionMode>(
        static_cast<std::int8_t>(static_cast<std::uint8_t>(number(value))));
}

// The value's low 16 bits.
auto port(const Value& value) -> std::uint16_t
{
    return static_cast<std::uint16_t>(number(value));
}

auto stores() -> const std::unordered_map<std::string_view, Store>&
{
    using O = OptionsPrivate;
    static const auto map = std::unordered_map<std::string_view, Store>{
        {"blockchain_log_level",
         [](O& o, const Value& v) {
             for (const auto& item : list(v)) {
                 o.blockchain_log_levels_.emplace(item);
             }
         }},
        {"recalculate_cfilter",
         [](O& o, const Value& v) { add_chains(o.blockchain_recalculate_cfilter_, v); }},
        {"reset_cfilter", [](O& o, const Value& v) { add_chains(o.blockchain_reset_cfilter_, v); }},
        {"reset_checkpoint", [](O& o, const Value& v) { add_chains(o.blockchain_reset_checkpoint_, v); }},
        {"disable_blockchain", [](O& o, const Value& v) { add_chains(o.blockchain_disabled_chains_, v); }},
        {"blockchain_bind_ipv4", [](O& o, const Value& v) { add_texts(o.blockchain_ipv4_bind_, v); }},
        {"blockchain_bind_ipv6", [](O& o, const Value& v) { add_texts(o.blockchain_ipv6_bind_, v); }},
        {"blockchain_profile",
         [](O& o, const Value& v) {
             if (const auto n = number(v); (0 <= n) && (2 >= n)) {
                 o.blockchain_profile_ = static_cast<blockchain::Profile>(n);
             }
         }},
        {"provide_sync_server",
         [](O& o, const Value& v) {
             o.blockchain_sync_server_enabled_ = flag(v);
             // A sync server runs without the wallet, whatever the flag says.
             o.blockchain_wallet_enabled_ = false;
         }},
        {"blockchain_sync_server", [](O& o, const Value& v) { add_texts(o.blockchain_sync_servers_, v); }},
        {"blockchain_wallet_block_target",
         [](O& o, const Value& v) { o.blockchain_wallet_block_target_ = count(v); }},
        {"blockchain_wallet_cfilter_target",
         [](O& o, const Value& v) { o.blockchain_wallet_cfilter_target_ = count(v); }},
        {"blockchain_wallet", [](O& o, const Value& v) { o.blockchain_wallet_enabled_ = flag(v); }},
        {"blockchain_wallet_hash_target",
         [](O& o, const Value& v) { o.blockchain_wallet_hash_target_ = count(v); }},
        {"blockchain_wallet_utxo_target",
         [](O& o, const Value& v) { o.blockchain_wallet_utxo_target_ = count(v); }},
        {"kessal_debug_actors", [](O& o, const Value& v) { o.debug_actors_ = flag(v); }},
        {"kessal_debug_allocations", [](O& o, const Value& v) { o.debug_allocations_ = flag(v); }},
        {"mint_key_default_bytes", [](O& o, const Value& v) { o.default_mint_key_bytes_ = count(v); }},
        {"vq_home", [](O& o, const Value& v) { o.home_ = std::filesystem::path{std::get<std::string>(v)}; }},
        {"ipv4_connection_mode", [](O& o, const Value& v) { o.ipv4_connection_mode_ = connection_mode(v); }},
        {"ipv6_connection_mode", [](O& o, const Value& v) { o.ipv6_connection_mode_ = connection_mode(v); }},
        {"log_endpoint", [](O& o, const Value& v) { o.log_endpoint_ = text(v); }},
        {"loopback_dht", [](O& o, const Value& v) { o.loopback_dht_ = flag(v); }},
        {"thread_pool_cap",
         [](O& o, const Value& v) {
             const auto n = number(v);
             o.max_jobs_ = (1 > n) ? 0 : static_cast<std::int32_t>(n);
         }},
        {"log_level", [](O& o, const Value& v) { o.log_level_ = static_cast<std::int32_t>(number(v)); }},
        {"log_stdout", [](O& o, const Value& v) { o.log_stdout_ = flag(v); }},
        {"notary_bind_ip", [](O& o, const Value& v) { o.notary_bind_ip_ = text(v); }},
        {"notary_bind_port", [](O& o, const Value& v) { o.notary_bind_port_ = port(v); }},
        {"notary_name", [](O& o, const Value& v) { o.notary_name_ = text(v); }},
        {"notary_terms", [](O& o, const Value& v) { o.notary_terms_ = text(v); }},
        {"notary_public_eep", [](O& o, const Value& v) { add_texts(o.notary_public_eep_, v); }},
        {"notary_public_ipv4", [](O& o, const Value& v) { add_texts(o.notary_public_ipv4_, v); }},
        {"notary_public_ipv6", [](O& o, const Value& v) { add_texts(o.notary_public_ipv6_, v); }},
        {"notary_public_onion", [](O& o, const Value& v) { add_texts(o.notary_public_onion_, v); }},
        {"notary_command_port", [](O& o, const Value& v) { o.notary_public_port_ = port(v); }},
        {"vq_storage_plugin", [](O& o, const Value& v) { o.storage_primary_plugin_ = text(v); }},
        {"vq_experimental", [](O& o, const Value& v) { o.experimental_ = flag(v); }},
        {"notary_inproc", [](O& o, const Value& v) { o.notary_inproc_ = flag(v); }},
        {"public_ip_discovery", [](O& o, const Value& v) { o.public_ip_discovery_ = flag(v); }},
        {"public_ip_site",
         [](O& o, const Value& v) {
             for (const auto& item : list(v)) {
                 o.public_ip_sites_.emplace_back(item);
             }
         }},
    };

    return map;
}

auto find_option(std::string_view name) noexcept -> const Option*
{
    for (const auto& option : option_table_) {
        if (name == option.name_) { return &option; }
    }

    return (name == import_only_.name_) ? &import_only_ : nullptr;
}

auto lower(std::string_view text) -> std::string
{
    auto out = std::string{text};

    for (auto& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }

    return out;
}

// An imported flag: a number is true when it is not 0 ("2" is true, "0x1" reads as 0); any other text is
// true when it is "true", "on" or "yes" in any case.
auto import_flag(std::string_view value) -> bool
{
    try {
        return 0 != std::stoi(std::string{value});
    } catch (const std::exception&) {
        const auto word = lower(value);

        return ("true" == word) || ("on" == word) || ("yes" == word);
    }
}

auto import_value(Kind kind, std::string_view value) -> Value
{
    switch (kind) {
    case Kind::chains:
    case Kind::texts: {
        return std::vector<std::string>{std::string{value}};
    }
    case Kind::integer:
    case Kind::port: {
        return std::int64_t{std::stoi(std::string{value})};
    }
    case Kind::count: {
        return std::uint64_t{std::stoull(std::string{value}, nullptr, 10)};
    }
    case Kind::flag:
    case Kind::off_flag: {
        return import_flag(value);
    }
    case Kind::text: {
        return std::string{value};
    }
    }

    throw std::logic_error{"unknown option kind"};
}

// A text from the command line as it may appear in a refusal: at most 64 bytes, bytes outside printable
// ASCII written as \xNN.
auto shown(std::string_view text) -> std::string
{
    constexpr auto limit = std::size_t{64};
    constexpr auto digits = std::string_view{"0123456789abcdef"};
    auto out = std::string{"'"};

    for (const auto c : text.substr(0, limit)) {
        const auto byte = static_cast<unsigned char>(c);

        if ((0x20u <= byte) && (0x7fu > byte) && ('\\' != c)) {
            out.push_back(c);
        } else {
            out.append("\\x").append(1, digits[byte >> 4u]).append(1, digits[byte & 0xfu]);
        }
    }

    if (limit < text.size()) { out.append("..."); }

    return out.append("'");
}

[[noreturn]] auto refuse(std::string_view name, std::string_view value, std::string_view why) -> void
{
    throw std::invalid_argument{"the value " + shown(value) + " of option '--" + std::string{name} +
                                "' is refused: " + std::string{why}};
}

// Decimal digits only, nothing before or after them; a sign only where `T` is signed.
template <typename T>
auto strict_number(std::string_view name, std::string_view value) -> T
{
    auto digits = value;

    if (std::is_signed_v<T> && digits.starts_with('-')) { digits.remove_prefix(1); }

    if (digits.empty() ||
        (false == std::ranges::all_of(digits, [](char c) { return ('0' <= c) && ('9' >= c); }))) {
        refuse(name, value, std::is_signed_v<T> ? "not a whole number" : "not a whole number of digits only");
    }

    auto out = T{};
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), out, 10);

    if ((std::errc{} != error) || (value.data() + value.size() != end)) {
        refuse(name, value,
               "out of range (" + std::to_string(std::numeric_limits<T>::min()) + " to " +
                   std::to_string(std::numeric_limits<T>::max()) + ")");
    }

    return out;
}

// The flag words, in any case: true, yes, on, 1 and false, no, off, 0.
auto strict_flag(std::string_view name, std::string_view value) -> bool
{
    const auto word = lower(value);

    if (("true" == word) || ("yes" == word) || ("on" == word) || ("1" == word)) { return true; }

    if (("false" == word) || ("no" == word) || ("off" == word) || ("0" == word)) { return false; }

    refuse(name, value, "not one of true, yes, on, 1, false, no, off, 0");
}

// Every value is taken from the command line as text and converted here, so that a refusal is worded by
// this reader and never by the option parser.
auto parsed_value(std::string_view name, Kind kind, const po::variable_value& value) -> Value
{
    switch (kind) {
    case Kind::chains:
    case Kind::texts: {
        return value.as<std::vector<std::string>>();
    }
    case Kind::integer: {
        return std::int64_t{strict_number<std::int32_t>(name, value.as<std::string>())};
    }
    case Kind::port: {
        return std::int64_t{strict_number<std::uint16_t>(name, value.as<std::string>())};
    }
    case Kind::count: {
        return strict_number<std::uint64_t>(name, value.as<std::string>());
    }
    case Kind::flag:
    case Kind::off_flag: {
        return strict_flag(name, value.as<std::string>());
    }
    case Kind::text: {
        return value.as<std::string>();
    }
    }

    throw std::logic_error{"unknown option kind"};
}

// The option parser's own message is never asked for: it substitutes the user's text into a template
// until no placeholder is left, which never ends when that text is itself a placeholder.
auto refusal(const po::error& e, const std::vector<std::string>& args) -> std::string
{
    const auto* named = dynamic_cast<const po::error_with_option_name*>(&e);
    auto option = (nullptr == named) ? std::string{} : shown(named->get_option_name());

    if (nullptr != dynamic_cast<const po::multiple_occurrences*>(&e)) {
        return "option " + option + " may be given only once";
    }

    if (const auto* ambiguous = dynamic_cast<const po::ambiguous_option*>(&e); nullptr != ambiguous) {
        // The parser keeps no name for an ambiguous option: it is the argument every alternative starts with.
        for (const auto& arg : args) {
            const auto name = std::string_view{arg}.substr(0, arg.find('='));

            if ((2u < name.size()) && name.starts_with("--") &&
                std::ranges::all_of(ambiguous->alternatives(),
                                    [&](const auto& item) { return item.starts_with(name.substr(2)); })) {
                option = shown(name);

                break;
            }
        }

        auto out = "option " + option + " is ambiguous: it may be";
        auto first = true;

        for (const auto& alternative : ambiguous->alternatives()) {
            out.append(first ? " " : ", ").append("--").append(alternative);
            first = false;
        }

        return out;
    }

    if (const auto* syntax = dynamic_cast<const po::invalid_syntax*>(&e); nullptr != syntax) {
        switch (syntax->kind()) {
        case po::invalid_syntax::missing_parameter: {
            return "option " + option + " needs a value";
        }
        case po::invalid_syntax::empty_adjacent_parameter: {
            return "option " + option + " has an empty value";
        }
        case po::invalid_syntax::extra_parameter: {
            return "option " + option + " takes no value";
        }
        default: {
            return "option " + option + " is not written as --name, --name value or --name=value";
        }
        }
    }

    if (nullptr != named) { return "option " + option + " cannot be read"; }

    return "the command line cannot be read";
}

auto semantic(Kind kind) -> const po::value_semantic*
{
    switch (kind) {
    case Kind::chains:
    case Kind::texts: {
        return po::value<std::vector<std::string>>()->multitoken();
    }
    case Kind::integer:
    case Kind::port:
    case Kind::count:
    case Kind::text: {
        return po::value<std::string>();
    }
    case Kind::flag: {
        return po::value<std::string>()->implicit_value("true");
    }
    case Kind::off_flag: {
        return po::value<std::string>()->implicit_value("false");
    }
    }

    throw std::logic_error{"unknown option kind"};
}
} // namespace

auto internal::CommandLineHelp() -> std::string
{
    auto out = std::ostringstream{};
    out << OptionsPrivate::Parser::Args();

    return out.str();
}

auto options_chain(std::string_view text) -> blockchain::Type
{
    static const auto tickers = [] {
        auto out = std::unordered_map<std::string, blockchain::Type>{};

        // When two chains share a ticker the first defined keeps it.
        for (const auto chain : blockchain::defined_chains()) {
            out.try_emplace(lower(blockchain::ticker_symbol(chain)), chain);
        }

        return out;
    }();

    if (auto i = tickers.find(lower(text)); tickers.end() != i) { return i->second; }

    try {
        const auto chain =
            static_cast<blockchain::Type>(static_cast<std::uint32_t>(std::stoi(std::string{text})));

        if (blockchain::is_defined(chain)) { return chain; }
    } catch (const std::exception&) {}

    throw std::out_of_range{"not a blockchain"};
}

// A bare flag ("--log_stdout") takes its implicit value and never the next argument, which stays a bare
// word; a value is given only after an equals sign ("--log_stdout=false").
auto bare_flag(std::vector<std::string>& args) -> std::vector<po::option>
{
    if (args.empty()) { return {}; }

    const auto& token = args.front();

    if ((2u >= token.size()) || (0 != token.compare(0, 2, "--")) || (std::string::npos != token.find('='))) {
        return {};
    }

    const auto* description = OptionsPrivate::Parser::Args().find_nothrow(token.substr(2), true);

    if (nullptr == description) { return {}; }

    const auto* option = find_option(description->long_name());

    if ((nullptr == option) || ((Kind::flag != option->kind_) && (Kind::off_flag != option->kind_))) {
        return {};
    }

    auto out = po::option{description->long_name(), {(Kind::flag == option->kind_) ? "true" : "false"}};
    out.original_tokens.emplace_back(token);
    args.erase(args.begin());

    return {std::move(out)};
}

auto OptionsPrivate::Parser::Args() -> const po::options_description&
{
    static const auto args = [] {
        auto out = po::options_description{"libkessal options", 80, 40};

        for (const auto& option : option_table_) {
            out.add_options()(option.name_, semantic(option.kind_), option.help_);
        }

        return out;
    }();

    return args;
}

OptionsPrivate::OptionsPrivate() = default;

OptionsPrivate::OptionsPrivate(const OptionsPrivate& rhs) = default;

auto OptionsPrivate::ImportOption(std::string_view name, std::string_view value) noexcept -> void
{
    try {
        const auto* option = find_option(name);

        if (nullptr == option) { return; }

        stores().at(name)(*this, import_value(option->kind_, value));
    } catch (...) {
        // A value that does not convert changes nothing, silently.
    }
}

auto OptionsPrivate::Merge(const OptionsPrivate& rhs) -> void
{
    const auto take = [](auto& left, const auto& right) {
        if (right.has_value()) { left = right; }
    };
    const auto join = [](auto& left, const auto& right) { left.insert(right.begin(), right.end()); };

    join(blockchain_disabled_chains_, rhs.blockchain_disabled_chains_);
    join(blockchain_recalculate_cfilter_, rhs.blockchain_recalculate_cfilter_);
    join(blockchain_reset_cfilter_, rhs.blockchain_reset_cfilter_);
    join(blockchain_reset_checkpoint_, rhs.blockchain_reset_checkpoint_);
    join(blockchain_ipv4_bind_, rhs.blockchain_ipv4_bind_);
    join(blockchain_ipv6_bind_, rhs.blockchain_ipv6_bind_);
    take(blockchain_profile_, rhs.blockchain_profile_);
    take(blockchain_sync_server_enabled_, rhs.blockchain_sync_server_enabled_);
    join(blockchain_sync_servers_, rhs.blockchain_sync_servers_);
    take(blockchain_wallet_block_target_, rhs.blockchain_wallet_block_target_);
    take(blockchain_wallet_cfilter_target_, rhs.blockchain_wallet_cfilter_target_);
    take(blockchain_wallet_enabled_, rhs.blockchain_wallet_enabled_);
    take(blockchain_wallet_hash_target_, rhs.blockchain_wallet_hash_target_);
    take(blockchain_wallet_utxo_target_, rhs.blockchain_wallet_utxo_target_);
    take(debug_actors_, rhs.debug_actors_);
    take(debug_allocations_, rhs.debug_allocations_);
    take(default_mint_key_bytes_, rhs.default_mint_key_bytes_);
    take(experimental_, rhs.experimental_);
    take(home_, rhs.home_);
    take(ipv4_connection_mode_, rhs.ipv4_connection_mode_);
    take(ipv6_connection_mode_, rhs.ipv6_connection_mode_);
    take(log_endpoint_, rhs.log_endpoint_);
    take(log_level_, rhs.log_level_);
    take(log_stdout_, rhs.log_stdout_);
    take(loopback_dht_, rhs.loopback_dht_);
    take(max_jobs_, rhs.max_jobs_);
    take(notary_inproc_, rhs.notary_inproc_);
    take(notary_bind_ip_, rhs.notary_bind_ip_);
    take(notary_bind_port_, rhs.notary_bind_port_);
    take(notary_name_, rhs.notary_name_);
    join(notary_public_eep_, rhs.notary_public_eep_);
    join(notary_public_ipv4_, rhs.notary_public_ipv4_);
    join(notary_public_ipv6_, rhs.notary_public_ipv6_);
    join(notary_public_onion_, rhs.notary_public_onion_);
    take(notary_public_port_, rhs.notary_public_port_);
    take(notary_terms_, rhs.notary_terms_);
    take(public_ip_discovery_, rhs.public_ip_discovery_);
    public_ip_sites_.insert(public_ip_sites_.end(), rhs.public_ip_sites_.begin(), rhs.public_ip_sites_.end());
    vqdht_listeners_.insert(vqdht_listeners_.end(), rhs.vqdht_listeners_.begin(), rhs.vqdht_listeners_.end());
    take(qt_root_object_, rhs.qt_root_object_);
    take(storage_primary_plugin_, rhs.storage_primary_plugin_);
    take(test_mode_, rhs.test_mode_);
    join(blockchain_log_levels_, rhs.blockchain_log_levels_);

    for (const auto& [chain, peers] : rhs.blockchain_native_peers_) {
        join(blockchain_native_peers_[chain], peers);
    }
}

auto OptionsPrivate::ParseCommandLine(int argc, const char* const* argv) noexcept(false) -> void
{
    try {
        ReadCommandLine(argc, argv, false);
    } catch (const std::exception& e) {
        // Every refusal is worded by ReadCommandLine itself, never by the option parser.
        util::LogError()(std::source_location::current())(e.what()).Flush();
    }
}

auto OptionsPrivate::ReadCommandLine(int argc, const char* const* argv, bool strict) noexcept(false) -> void
{
    if ((1 > argc) || (nullptr == argv)) { return; }

    auto map = po::variables_map{};
    auto args = std::vector<std::string>{};

    for (auto i = 1; i < argc; ++i) {
        if (nullptr != argv[i]) { args.emplace_back(argv[i]); }
    }

    try {
        const auto parsed = po::command_line_parser{args}
                                .options(Parser::Args())
                                .extra_style_parser(bare_flag)
                                .allow_unregistered()
                                .run();

        if (strict) {
            for (const auto& option : parsed.options) {
                const auto token =
                    option.original_tokens.empty() ? option.string_key : option.original_tokens.front();

                if (option.unregistered) { throw std::invalid_argument{"unknown option " + shown(token)}; }

                if (option.string_key.empty()) {
                    throw std::invalid_argument{"unexpected argument " + shown(token)};
                }
            }
        }

        po::store(parsed, map);
        po::notify(map);
    } catch (const po::error& e) {
        throw std::invalid_argument{refusal(e, args)};
    }

    // Every value converts before any applies: one refused value leaves the whole line unapplied.
    auto values = std::vector<std::pair<std::string_view, Value>>{};

    for (const auto& [name, value] : map) {
        if (const auto* option = find_option(name); nullptr != option) {
            values.emplace_back(option->name_, parsed_value(name, option->kind_, value));
        }
    }

    // Names apply in ascending byte order, so "provide_sync_server" overrides "blockchain_wallet".
    for (const auto& [name, value] : values) {
        try {
            stores().at(name)(*this, value);
        } catch (...) {
            // One option that cannot be applied is skipped; the others still apply.
        }
    }
}

OptionsPrivate::~OptionsPrivate() = default;
} // namespace kessal::api
