#include <exception>
#include <filesystem>
#include <source_location>
#include <vector>

#include "embed/kessal_data.hpp"
#include "kessal/network/asio/TLSContext.imp.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::network::asio
{
auto embedded_certificates() noexcept -> std::span<const std::string_view>
{
    static const auto data = [] {
        const auto prefix = std::filesystem::path{"kessal/network/asio/certs/"};
        auto out = std::vector<std::string_view>{};
        kessal_data::iterate_embedded_directory(prefix, [&](const std::filesystem::path& name) {
            out.emplace_back(kessal_data::get_embedded_file(prefix / name));
        });

        return out;
    }();

    return data;
}

auto make_tls_context(TLS version) noexcept -> boost::asio::ssl::context
{
    using boost::asio::ssl::context;

    try {
        auto out = context{TLS::tls1_2 == version ? context::tlsv12_client : context::tlsv13_client};
        auto options = context::default_workarounds | context::no_compression | context::no_sslv2 |
                       context::no_sslv3 | context::no_tlsv1 | context::no_tlsv1_1;

        if (TLS::tls1_2 != version) { options |= context::no_tlsv1_2; }

        out.set_options(options);
        out.set_default_verify_paths();
        out.set_verify_mode(boost::asio::ssl::verify_peer);

        for (const auto& pem : embedded_certificates()) {
            out.add_certificate_authority(boost::asio::buffer(pem.data(), pem.size()));
        }

        return out;
    } catch (const std::exception& e) {
        util::broken_invariant_stream()(e.what()).Abort();
    }
}
} // namespace kessal::network::asio
