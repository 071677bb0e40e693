// What validating a stored record costs next to parsing it, for contact data as a contact or a nym's
// contact credential holds it.
#include <benchmark/benchmark.h>

#include <string>

#include "kessal/protobuf/ContactData.pb.h"
#include "kessal/protobuf/ContactItem.pb.h"
#include "kessal/protobuf/ContactSection.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/util/Logger.hpp"

namespace
{
namespace protobuf_syntax_check_bench
{
namespace kp = kessal::protobuf;

auto contact_data() -> kp::ContactData
{
    auto out = kp::ContactData{};
    out.set_version(6);

    for (const auto& [name, type] : {std::pair{kp::CONTACTSECTION_SCOPE, kp::CITEMTYPE_INDIVIDUAL},
                                     std::pair{kp::CONTACTSECTION_COMMUNICATION, kp::CITEMTYPE_EMAIL},
                                     std::pair{kp::CONTACTSECTION_CONTRACT, kp::CITEMTYPE_BTC}}) {
        auto& section = *out.add_section();
        section.set_version(6);
        section.set_name(name);

        for (auto i = 0; i < 4; ++i) {
            auto& item = *section.add_item();
            item.set_version(6);
            item.set_type(type);
            item.set_value("alice@example.org");
            item.add_attribute(kp::CITEMATTR_ACTIVE);
            auto& superseded = *item.add_superscedes();
            superseded.set_version(1);
            superseded.set_hash(std::string(32, 'h'));
        }
    }

    return out;
}

auto BM_CheckContactData(benchmark::State& state) -> void
{
    const auto record = contact_data();

    if (false == kessal::protobuf::syntax::check(kessal::util::LogError(), record, std::uint8_t{0})) {
        state.SkipWithError("the record does not pass");
    }

    for (auto _ : state) {
        benchmark::DoNotOptimize(
            kessal::protobuf::syntax::check(kessal::util::LogError(), record, std::uint8_t{0}));
    }
}
BENCHMARK(BM_CheckContactData);

// The raw library's own work on the same record: parsing it from its stored bytes.
auto BM_ParseContactData(benchmark::State& state) -> void
{
    const auto bytes = contact_data().SerializeAsString();

    for (auto _ : state) {
        auto record = kp::ContactData{};
        benchmark::DoNotOptimize(record.ParseFromString(bytes));
    }
}
BENCHMARK(BM_ParseContactData);
} // namespace protobuf_syntax_check_bench
} // namespace
