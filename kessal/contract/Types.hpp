#pragma once

#include <memory>

namespace kessal::protobuf
{
class Signature;
} // namespace kessal::protobuf

namespace kessal::contract
{
/// One signature of a signed object, shared between the object and its copies.
using Signature = std::shared_ptr<protobuf::Signature>;
} // namespace kessal::contract
