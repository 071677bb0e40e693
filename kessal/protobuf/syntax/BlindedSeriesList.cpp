// Checkers of BlindedSeriesList records: the blinded-cash mint series that one notary keeps for one unit,
// checked against the notary whose store holds the list.
#include <source_location>
#include <string>

#include "kessal/protobuf/BlindedSeriesList.pb.h"
#include "kessal/protobuf/StorageItemHash.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/PrintableText.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const BlindedSeriesList& input, const util::Logger& log, const std::string& notary) noexcept
    -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.identifier("notary", input.has_notary(), input.notary())) { return false; }

    if (input.notary() != notary) {
        // One entry: the comparison and the record dump together.
        const auto dump = dump_for_log(input);
        const auto location = std::source_location::current();
        log(location)("verify version ")(input.version())(" ")(get_protobuf_name(input))(" failed: ")(
            "Incorrect notary (")(printable(input.notary()))(") expected (")(printable(notary))(
            ")\ninput object:\n")(dump)
            .Flush();

        return false;
    }

    if (false == rules.identifier("unit", input.has_unit(), input.unit())) { return false; }

    if (false == rules.each("series", input.series(), BlindedSeriesListAllowedStorageItemHash())) {
        return false;
    }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, BlindedSeriesList, const std::string&)
} // namespace kessal::protobuf::syntax
