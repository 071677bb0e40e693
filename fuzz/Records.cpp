// Records from outside: the first byte picks the record type, the rest is parsed by the library's record
// factory and handed to that type's validator, as every reader of stored or received records does.

#include "fuzz/Records.hpp"

#include "fuzz/Common.hpp"
#include "kessal/protobuf/Factory.hpp"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/util/Logger.hpp"

namespace
{
using Reader = void (*)(std::string_view);

#define KESSAL_FUZZ_READER(Record, ...)                                                                      \
    [](std::string_view bytes) {                                                                             \
        const auto record = kessal::protobuf::Factory<kessal::protobuf::Record>(bytes.data(), bytes.size()); \
        static_cast<void>(                                                                                   \
            kessal::protobuf::syntax::check(kessal::util::LogTrace(), record __VA_OPT__(, ) __VA_ARGS__));   \
    },

constexpr Reader readers[] = {KESSAL_FUZZ_RECORDS(KESSAL_FUZZ_READER)};
} // namespace

extern "C" auto LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) -> int
{
    if (0u == size) { return 0; }

    static_cast<void>(fuzz::session());
    readers[data[0] % std::size(readers)](fuzz::text(data + 1, size - 1u));

    return 0;
}
