// Identity records from peers and the store: the first byte picks a nym (syntax, identifier against its
// source and every credential signature), a nym's source, or contact data; the rest is the record.

#include <exception>

#include "fuzz/Common.hpp"
#include "kessal/identity/Nym.factory.hpp"
#include "kessal/identity/Nym.internal.hpp"
#include "kessal/identity/Source.factory.hpp"
#include "kessal/identity/Source.internal.hpp"
#include "kessal/identity/wot/claim/Data.hpp"
#include "kessal/protobuf/ContactData.pb.h"
#include "kessal/protobuf/Factory.hpp"
#include "kessal/protobuf/Nym.pb.h"
#include "kessal/protobuf/NymIDSource.pb.h"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/util/Logger.hpp"
#include "tests/support/session/Session.hpp"

namespace
{
namespace pb = kessal::protobuf;

auto nym(std::string_view bytes) -> void
{
    const auto record = pb::Factory<pb::Nym>(bytes.data(), bytes.size());
    const auto read = kessal::factory::nym(fuzz::session().Self(), record, "fuzz");

    if (nullptr != read) {
        auto again = pb::Nym{};
        fuzz::require(read->Serialize(again));
        fuzz::require(nullptr != kessal::factory::nym(fuzz::session().Self(), again, "fuzz"));
    }
}

auto source(std::string_view bytes) -> void
{
    const auto record = pb::Factory<pb::NymIDSource>(bytes.data(), bytes.size());

    if (false == pb::syntax::check(kessal::util::LogTrace(), record)) { return; }

    try {
        static_cast<void>(kessal::factory::NymIDSource(fuzz::session().Self(), record));
    } catch (const std::exception&) {}
}

auto contact_data(std::string_view bytes) -> void
{
    const auto record = pb::Factory<pb::ContactData>(bytes.data(), bytes.size());

    if (false == pb::syntax::check(kessal::util::LogTrace(), record, pb::syntax::ClaimCheckType{0})) {
        return;
    }

    try {
        const auto data =
            kessal::identity::wot::claim::Data{fuzz::crypto(), "fuzz", record.version(), record};
        static_cast<void>(kessal::identity::wot::claim::Data::PrintContactData(record));
        static_cast<void>(data.Version());
    } catch (const std::exception&) {}
}
} // namespace

extern "C" auto LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) -> int
{
    if (0u == size) { return 0; }

    const auto rest = fuzz::text(data + 1, size - 1u);

    switch (data[0] % 3u) {
    case 0u:
        nym(rest);
        break;
    case 1u:
        source(rest);
        break;
    default:
        contact_data(rest);
    }

    return 0;
}
