// The key/value tokenizer: quoted words, unmatched quotes and anything else never end the process.

#include <string>

#include "fuzz/Common.hpp"
#include "kessal/vqx/String.hpp"

extern "C" auto LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) -> int
{
    const auto text = kessal::vqx::String::Factory(std::string{fuzz::text(data, size)});
    auto map = kessal::vqx::String::Map{};
    static_cast<void>(text->TokenizeIntoKeyValuePairs(map));

    return 0;
}
